/*
 * Runs the countdown in which the player may continue after failing. Play shows the panel and
 * starts the count when the fade ends, OnUpdate counts down, and OnClickRetry stops the count and
 * leads to PlayMovie directly or through a question. The flag enableTimeCount gates the countdown,
 * and OnUpdate has to be called every frame by the owner.
 */
#include "game/ui/panels/FailedContainer.h"

#include <string>

#include "engine/core/Time.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizeManager.h"
#include "framework/ui/dialog/DialogManager.h"

namespace Client::Game {

using Framework::Core::PlayerPrefsEx;

namespace {

std::string RetryCountKey()
{
    return std::string(FailedContainer::SaveKeyNames.Name(FailedContainer::SaveKey::RetryCount));
}

} // namespace

int FailedContainer::GetRetryCount()
{
    return PlayerPrefsEx::GetInt(RetryCountKey());
}

void FailedContainer::Play()
{
    remainTime = DispDuration;
    enableTimeCount = false;
    if (RetryButton* button = retryButton.Get()) {
        button->SetActive(false);
        button->OnUpdate(remainTime, 1.0f);
    }
    SetActive(true);
    // Both the countdown and the button wait for the fade, so the player does not lose time to it.
    // Without a fader the same step runs at once.
    const Callback onFaded = Engine::Bind(this, [this] {
        enableTimeCount = true;
        if (RetryButton* button = retryButton.Get()) {
            button->SetActive(true);
        }
    });
    if (CanvasGroupObserver* fader = canvasGroup.Get()) {
        fader->Play(false, FadeDuration, false, onFaded);
    } else {
        onFaded();
    }
}

void FailedContainer::OnUpdate()
{
    if (!enableTimeCount) {
        return;
    }
    remainTime -= Engine::Time::deltaTime();
    if (remainTime <= 0.0f) {
        // Clamped so the last _ShowTime passes 0 and not a negative time or ratio.
        remainTime = 0.0f;
        // Cleared before the callback so that the end is reported once per countdown.
        enableTimeCount = false;
        onCountFinished();
    }
    _ShowTime();
}

void FailedContainer::OnClickRetry()
{
    // One question at a time: a second click while it is open would queue
    // another.
    if (Framework::DialogManager::HasInstance() && Framework::DialogManager::Instance().IsActive()) {
        return;
    }
    // The countdown stands still while the question is open.
    enableTimeCount = false;
    // Stored counts 0, 1 and 2 still ask; from 3 on the click continues directly.
    if (GetRetryCount() > ConfirmedRetryCount) {
        PlayMovie();
        return;
    }
    const std::string message
        = Framework::Localizations::LocalizeManager::Instance().GetText("CONTINUE_CHECK_DIALOG_TEXT");
    Framework::DialogManager::Instance().ShowYesNoDialog("", message, Engine::Bind(this, [this](int answer) {
        if (answer == static_cast<int>(Framework::DialogManager::Result::Yes)) {
            PlayMovie();
        } else if (remainTime > 0.0f) {
            // A countdown that already ran out has been answered; resuming
            // it would report its end a second time.
            enableTimeCount = true;
        }
    }));
}

void FailedContainer::PlayMovie()
{
    PlayerPrefsEx::AddInt(RetryCountKey(), 1, true);
    if (RetryButton* button = retryButton.Get()) {
        button->SetActive(false);
    }
    SetActive(false);
    onRetry();
}

void FailedContainer::_ShowTime()
{
    if (RetryButton* button = retryButton.Get()) {
        // The second value is the share of time left: 2.5 of 5 seconds gives 0.5.
        button->OnUpdate(remainTime, remainTime / DispDuration);
    }
}

} // namespace Client::Game
