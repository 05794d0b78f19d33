/*
 * Shows the outcome of a stage, counts the earned points up on screen and passes the player's
 * choice on. Play fills the texts, saves the points and starts the fade; Update then drives the
 * count-up through the values of step. The saved total is written ahead of the animation, so
 * currentPoint and addPoint serve the display alone. Choosing a button or agreeing to a video
 * first ends a running count through FinishPoint.
 */
#include "game/ui/panels/ResultContainer.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ads/Ads.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizeManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/model/GameConfig.h"

namespace Client::Game {

using Framework::DialogManager;
using Framework::Core::PlayerPrefsEx;
using Framework::Localizations::LocalizeManager;

namespace {

std::string Key(GameConfig::SaveKey key)
{
    return std::string(GameConfig::KeyName(key));
}

std::string Localized(const std::string& key)
{
    return LocalizeManager::Instance().GetText(key);
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& value)
{
    if (Engine::Text* text = label.Get()) {
        text->text = value;
    }
}

void Show(Engine::GameObject* object, bool visible)
{
    if (object) {
        object->SetActive(visible);
    }
}

void ShowLabel(const Engine::Ref<Engine::Text>& label, bool visible)
{
    if (Engine::Text* text = label.Get()) {
        text->gameObject().SetActive(visible);
    }
}

} // namespace

void ResultContainer::Play(
    bool result, int currentStage, int /*nextStage*/, int points, bool /*showNativeAd*/, Callback onFaded)
{
    Engine::Log::Info("ResultContainer.Play");
    LocalizeManager& texts = LocalizeManager::Instance();
    if (result) {
        SetText(titleText, Localized("MAIN_RESULT_TITLE_SUCCESS"));
        SetText(subTitleText,
            texts.GetText(
                points > 0 ? "MAIN_RESULT_SUB_TITLE_SUCCESS_PERFECT" : "MAIN_RESULT_SUB_TITLE_SUCCESS", currentStage));
        SetText(nextText, Localized("MAIN_RESULT_BTN_NEXT_SUCCESS"));
    } else {
        SetText(titleText, Localized("MAIN_RESULT_TITLE_FAILED"));
        SetText(subTitleText, texts.GetText("MAIN_RESULT_SUB_TITLE_FAILED", currentStage));
        if (Engine::Image* icon = nextIcon.Get()) {
            icon->sprite = iconRetrySprite;
        }
        SetText(nextText, Localized("MAIN_RESULT_BTN_NEXT_FAILED"));
        // On failure the next button takes the retry icon, so the separate retry button is hidden.
        Show(retryButton.Get(), false);
    }
    SetText(itemCountText, std::to_string(PlayerPrefsEx::GetInt(Key(GameConfig::SaveKey::FastItemCount))));

    Framework::ButtonInteractObserver* movieButton = pointButton.Get();
    if (points <= 0) {
        Show(pointRoot.Get(), false);
        // The component may be unassigned, so it is checked before its game object is asked for.
        Show(movieButton ? &movieButton->cachedGameObject() : nullptr, false);
        step = Step::Idle;
    } else {
        Show(pointRoot.Get(), true);
        Show(movieButton ? &movieButton->cachedGameObject() : nullptr, true);
        const std::string pointKey = Key(GameConfig::SaveKey::CurrentPoint);
        // Read before the new points are added below, so the display starts from the old total.
        // With 120 saved and 30 earned, the labels start at 120 and "+ 30" while 150 is stored.
        currentPoint = PlayerPrefsEx::GetInt(pointKey);
        addPoint = points;
        // Keeps the full amount, since addPoint is counted down to 0 and a rewarded video grants
        // the same number again.
        addBasePoint = points;
        _ShowPoints();
        ShowLabel(getPointText, true);
        // Saved at once, so leaving during the animation loses no points.
        PlayerPrefsEx::AddInt(pointKey, points, true);
        interval = 0.0f;
        step = Step::PointAnimationStart;
    }

    SetActive(true);
    if (CanvasGroupObserver* fader = canvasGroup.Get()) {
        fader->Play(false, FadeDuration, false, std::move(onFaded));
    } else if (onFaded) {
        onFaded();
    }
}

void ResultContainer::Update()
{
    switch (step) {
    case Step::Idle:
        return;
    case Step::PointAnimationStart:
        interval += Engine::Time::deltaTime();
        if (interval >= PointAnimationWait) {
            step = Step::PointAnimation;
            // The same timer serves the opening wait and the first point's delay, so it restarts
            // between them.
            interval = 0.0f;
            Framework::SoundManager::Instance().PlaySE(CountSE);
        }
        return;
    case Step::PointAnimation:
        // Once the first interval has passed every frame counts a point.
        if (interval < PointInterval) {
            interval += Engine::Time::deltaTime();
            if (interval < PointInterval) {
                return;
            }
        }
        // One point moves from the pending amount to the total, so their sum stays constant: 120
        // and 30 become 121 and 29.
        currentPoint += 1;
        addPoint -= 1;
        _ShowPoints();
        Framework::SoundManager::Instance().PlaySE(CountSE);
        if (addPoint <= 0) {
            step = Step::Idle;
            ShowLabel(getPointText, false);
        }
        return;
    }
}

// Jumps to the end of the count by adding all that is pending: 130 with 20 left becomes 150 with
// 0. Nothing is saved here, because the stored total already includes these points. Calling it
// when idle has no effect.
void ResultContainer::FinishPoint()
{
    if (step == Step::Idle) {
        return;
    }
    currentPoint += addPoint;
    addPoint = 0;
    // Left in a counting step, the next frame would count one point more.
    step = Step::Idle;
    _ShowPoints();
    ShowLabel(getPointText, false);
}

void ResultContainer::OnClickPlay()
{
    _Select(Result::Play);
}

void ResultContainer::OnClickStageSelect()
{
    _Select(Result::ToStageSelect);
}

void ResultContainer::OnClickRetry()
{
    _Select(Result::Retry);
}

void ResultContainer::OnClickRecord()
{
    if (selected) {
        return;
    }
    Show(recordFrame.Get(), true);
}

void ResultContainer::OnClickMoviePoint()
{
    if (selected) {
        return;
    }
    // The question names the full amount of this result, whatever part of it has been counted so
    // far.
    const std::string message = LocalizeManager::Instance().GetText("MAIN_DIALOG_MOVIE_POINT", addBasePoint);
    DialogManager::Instance().ShowYesNoDialog("", message, Engine::Bind(this, [this](int answer) {
        if (answer != static_cast<int>(DialogManager::Result::Yes)) {
            return;
        }
        // The running count must be settled first, because the reward's count-up reuses addPoint
        // and would overwrite what was still pending.
        FinishPoint();
        Framework::Ads::ShowReward({this, &ResultContainer::_OnMovieFinished});
    }));
}

// Receives the outcome of the video. Without a reward the player sees an error message and the
// button stays usable for another try.
void ResultContainer::_OnMovieFinished(bool rewarded)
{
    if (!rewarded) {
        DialogManager::Instance().ShowOkDialog("", Localized("DIALOG_MOVIE_ERROR"), nullptr);
        return;
    }
    if (Framework::ButtonInteractObserver* button = pointButton.Get()) {
        // Disabled after a reward so the same result cannot be doubled twice.
        button->SetActive(false);
    }
    // Stored before the message opens, while the visible count-up waits for its callback.
    // Continuing the example, 180 is stored while the label still shows 150, then counts to 180.
    PlayerPrefsEx::AddInt(Key(GameConfig::SaveKey::CurrentPoint), addBasePoint, true);
    DialogManager::Instance().ShowOkDialog("", Localized("MAIN_DIALOG_MOVIE_POINT_RESULT"), Engine::Bind(this, [this] {
        addPoint = addBasePoint;
        interval = 0.0f;
        _ShowPoints();
        ShowLabel(getPointText, true);
        step = Step::PointAnimationStart;
    }));
}

// The first choice wins: selected blocks later choices as well as the record and video buttons.
// The flag is set before onClick runs, so a click arriving during the callback is ignored too.
void ResultContainer::_Select(Result result)
{
    if (selected) {
        return;
    }
    selected = true;
    FinishPoint();
    onClick(result);
}

void ResultContainer::_ShowPoints()
{
    SetText(currentPointText, std::to_string(currentPoint));
    SetText(getPointText, "+ " + std::to_string(addPoint));
}

} // namespace Client::Game
