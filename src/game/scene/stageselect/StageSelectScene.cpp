/*
 * Builds the pages of stage frames up to the furthest stage and starts the stage that is tapped.
 * Initialize loads the sounds and calls Build in the answer; Build creates the pages and shows the
 * last one. From then on the arrow buttons just set targetPage, and OnUpdate slides the pages
 * until currentPage matches it. Dialogs and the open menu hold back taps and buttons, and the
 * fade-out holds back a second start.
 */
#include "game/scene/stageselect/StageSelectScene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/Ads.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/resources/ObjectPool.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/data/LocalizeManager.h"
#include "framework/native/AndroidBackKey.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/model/GameConfig.h"
#include "game/model/StageInfo.h"
#include "game/scene/stageselect/StageFrameContainer.h"
#include "game/ui/menu/PlayerAccount.h"

namespace Client::Game {

namespace {
using Framework::Core::PlayerPrefsEx;
using Model::StageInfo;
using Key = GameConfig::SaveKey;

std::string _Name(Key key)
{
    return std::string(GameConfig::KeyName(key));
}

Engine::RectTransform* _Rect(const Engine::Ref<Engine::GameObject>& object)
{
    return object ? object->GetComponent<Engine::RectTransform>() : nullptr;
}

float _X(const Engine::Ref<Engine::GameObject>& object)
{
    if (Engine::RectTransform* rect = _Rect(object)) {
        return rect->anchoredPosition.x;
    }
    return object ? object->transform().localPosition.x : 0.0f;
}
} // namespace

Engine::Vector2 StageSelectScene::FramePosition(int k)
{
    // k counts from 0 on its page, along a row and then down: k = 0 gives (5, -15), and k =
    // Columns starts the next row at x = 5, FrameHeight lower. The division is on integers and
    // drops the rest.
    return {static_cast<float>((k % Columns) * FrameWidth + 5), static_cast<float>(-(k / Columns) * FrameHeight - 15)};
}

// Returns the furthest stage brought into 1 to MaxStage and stores a corrected value, so a later
// read agrees. A stored 0 becomes 1 quietly, -2 becomes 1 with a warning, and MaxStage + 3 becomes
// MaxStage.
int StageSelectScene::ReadForwardStage()
{
    const std::string key = StageInfo::KeyName(StageInfo::SaveKey::ForwordStage);
    const int stored = StageInfo::Instance().GetForwordStage();
    int forward = stored;
    if (stored <= 0) {
        if (stored < 0) {
            Engine::Log::Warning("StageSelectScene: stored forward stage " + std::to_string(stored)
                + " is below 0; reading it as stage 1");
        }
        forward = 1;
    } else if (stored > StageInfo::MaxStage) {
        Engine::Log::Warning("StageSelectScene: stored forward stage " + std::to_string(stored) + " is beyond stage "
            + std::to_string(StageInfo::MaxStage) + "; reading it as the last stage");
        forward = StageInfo::MaxStage;
    }
    if (forward != stored) {
        // Written directly: the records never lower the forward stage, and a
        // value beyond the last stage is what has to come down.
        PlayerPrefsEx::SetInt(key, forward, true);
    }
    return forward;
}

void StageSelectScene::Initialize()
{
    Engine::Log::Info("TitleScene.Initalize");
    Engine::Application::SetFullScreen(false);

    Framework::AndroidBackKey::Instance().Set({this, &StageSelectScene::OnBackKey});
    Framework::Ads::ShowBanner(true);

    auto& sound = Framework::SoundManager::Instance();
    sound.Initialize();
    sound.LoadSE(seList);
    sound.LoadBGM({bgmName});
    Framework::ResourceManager::Instance().ResourcesLoaded(Engine::Bind(this, [this] {
        auto& loaded = Framework::SoundManager::Instance();
        loaded.SetSE(seList);
        loaded.SetBGM({bgmName});
        loaded.PlayBGM(bgmName);
        Build();
    }));
}

void StageSelectScene::Build()
{
    auto& localize = Framework::Localizations::LocalizeManager::Instance();
    if (infomationText) {
        infomationText->text
            = localize.GetText("STAGE_SELECT_MENU_USERID", PlayerAccount::UserId(), PlayerAccount::Version());
    }
    if (fastItemCountText) {
        fastItemCountText->text = "x" + std::to_string(PlayerPrefsEx::GetInt(_Name(Key::FastItemCount), 0));
    }
    if (pointCounttext) {
        pointCounttext->text = ":" + std::to_string(PlayerPrefsEx::GetInt(_Name(Key::CurrentPoint), 0));
    }

    StageInfo& stages = StageInfo::Instance();
    // A fresh install (0) is stored as stage 1 by the reading itself.
    const bool fresh = stages.GetForwordStage() == 0;
    int forward = ReadForwardStage();
    // A new install gets no announcement. When one is made, _CheckOpenDialog has already passed
    // the next stage to the records, and the local value catches up here so that its frame is
    // built too.
    if (!fresh && _CheckOpenDialog(forward)) {
        forward += 1;
    }

    // Rounds up to whole pages: PageCount stages fit on one page, and PageCount + 1 need two.
    maxPage = (forward - 1) / PageCount + 1;
    currentPage = maxPage - 1;
    targetPage = currentPage;
    // The distance between the first and third pivot is the spacing of neighbouring pages; pivot 1
    // is where the shown page rests.
    if (pivotList.size() >= 3) {
        screenWidth = std::abs(_X(pivotList[0]) - _X(pivotList[2]));
    }

    auto& pool = Framework::ObjectPool::Instance();
    pageList.clear();
    frameList.clear();
    for (int i = 0; i < maxPage; ++i) {
        Engine::GameObject* page = pool.CreateObject(stageSheetTemplate);
        if (!page) {
            Engine::Log::Error("StageSelectScene: no page template");
            break;
        }
        page->transform().SetParent(contentRoot ? &contentRoot->transform() : nullptr, false);
        _ResetTransform(page->transform());
        if (auto* rect = page->GetComponent<Engine::RectTransform>()) {
            rect->sizeDelta = {640.0f, 700.0f};
        }
        pageList.emplace_back(page);
        // Stages count from 1, so page 0 begins at stage 1 and page 1 at PageCount + 1; the last
        // page ends at the forward stage and may be partly filled.
        const int first = PageCount * i + 1;
        const int last = std::min(PageCount * i + PageCount, forward);
        for (int stage = first; stage <= last; ++stage) {
            Engine::GameObject* frameObject = pool.CreateObject(frameTemplate);
            auto* frame = frameObject ? frameObject->GetComponent<StageFrameContainer>() : nullptr;
            if (!frame) {
                Engine::Log::Error("StageSelectScene: no stage frame template");
                break;
            }
            frameObject->transform().SetParent(&page->transform(), false);
            // The reset has to come before the frame's own position, since it sets
            // anchoredPosition back to 0.
            _ResetTransform(frameObject->transform());
            if (auto* rect = frameObject->GetComponent<Engine::RectTransform>()) {
                rect->anchoredPosition = FramePosition(stage - first);
            }
            frame->SetData(stage, stages.GetScore(stage), stages.GetResult(stage));
            if (stage == forward) {
                frame->SetForword();
            }
            frame->onClicked = {this, &StageSelectScene::OnClick};
            frameList.emplace_back(frame);
        }
    }

    // The pages lie on top of each other until this spreads them out, so it comes before the
    // fade-in.
    _SetPage(currentPage);
    Framework::SceneManager::Instance().FadeIn(0.25f, "ColorFadeTransition");
    built = true;

    if (forward < GameConfig::TutorialCollectionStageIndex) {
        if (collectionButton) {
            collectionButton->SetActive(false);
        }
        return;
    }
    if (collectionButton) {
        collectionButton->SetActive(true);
    }
    const std::string label = "StageSelectSceneStage" + std::to_string(GameConfig::TutorialCollectionStageIndex);
    if (_IsScriptPresent(label)) {
        Framework::Ads::ShowBanner(false);
    }
}

// Gives a new child a neutral place, rotation and scale within its parent, so what the template
// brought along does not shift it.
void StageSelectScene::_ResetTransform(Engine::Transform& transform)
{
    transform.localPosition = Engine::Vector3(0.0f);
    transform.localRotation = Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    transform.localScale = Engine::Vector3(1.0f);
    if (auto* rect = transform.gameObject().GetComponent<Engine::RectTransform>()) {
        rect->anchoredPosition = {0.0f, 0.0f};
    }
}

bool StageSelectScene::_IsScriptPresent(const std::string& label)
{
    // The scenario engine is not part of this build, so the collection
    // tutorial's scenario never plays.
    Engine::Log::Debug("StageSelectScene: no script engine for the label " + label);
    return false;
}

void StageSelectScene::OnUpdate()
{
    if (built && currentPage != targetPage) {
        _MovePage(targetPage);
    }
}

void StageSelectScene::OnClick(int stage)
{
    const bool menuOpen = stageSelectMenuContainer && stageSelectMenuContainer->IsActive();
    if (Framework::DialogManager::Instance().IsActive() || menuOpen) {
        return;
    }
    _StartStage(stage);
}

void StageSelectScene::_StartStage(int stage)
{
    if (Framework::SceneManager::Instance().step == Framework::SceneManager::Step::FadeOut) {
        // A stage is already on its way: a second tap during the fade-out
        // would change the current stage under it.
        return;
    }
    StageInfo::Instance().SetCurrentStage(stage);
    const std::string key = _Name(Key::MovieInterval);
    // Counts one down for each started stage and stops at 0: 3 is stored as 2, while 0 is left
    // alone.
    const int interval = PlayerPrefsEx::GetInt(key, 0);
    if (interval > 0) {
        PlayerPrefsEx::SetInt(key, interval - 1, true);
    }
    Framework::SceneManager::Instance().Load("GameScene", 0.25f, "ColorFadeTransition");
}

// Tells whether something lies over the stage list; the arrow, menu and collection buttons do
// nothing while it does.
bool StageSelectScene::_IsActive()
{
    if (Framework::DialogManager::Instance().IsActive()) {
        return true;
    }
    if (stageSelectMenuContainer && stageSelectMenuContainer->IsActive()) {
        return true;
    }
    return collectionDialog && collectionDialog->IsActive();
}

void StageSelectScene::OnClickLeft()
{
    if (!_IsActive()) {
        // Counts from targetPage and not from currentPage, so quick taps add up while the pages
        // still slide; page 0 is the lower end.
        targetPage = std::max(0, targetPage - 1);
    }
}

void StageSelectScene::OnClickRight()
{
    if (!_IsActive()) {
        targetPage = std::min(maxPage - 1, targetPage + 1);
    }
}

void StageSelectScene::OnClickMenu()
{
    if (!_IsActive() && stageSelectMenuContainer) {
        stageSelectMenuContainer->SetActive(true);
    }
}

void StageSelectScene::OnClickCollection()
{
    if (_IsActive()) {
        return;
    }
    if (!collectionDialog) {
        Engine::Log::Warning("StageSelectScene: this build has no collection screen");
        return;
    }
    collectionDialog->Show({this, [] {}});
}

// A dialog keeps the key from acting here, an open menu is cancelled, and otherwise the menu
// opens, unless the collection dialog is up.
void StageSelectScene::OnBackKey()
{
    if (Framework::DialogManager::Instance().IsActive()) {
        return;
    }
    if (stageSelectMenuContainer && stageSelectMenuContainer->IsActive()) {
        stageSelectMenuContainer->OnCancel();
        return;
    }
    OnClickMenu();
}

// Opens the stage after forwardStage when that one is in UpdateStageList, is cleared and has not
// been announced yet. Returns true once the new stage is recorded and announced, and the caller
// must then count one stage more. A listed and cleared 20, below MaxStage, opens 21.
bool StageSelectScene::_CheckOpenDialog(int forwardStage)
{
    const std::vector<int>& list = StageInfo::UpdateStageList;
    const auto found = std::find(list.begin(), list.end(), forwardStage);
    StageInfo& stages = StageInfo::Instance();
    if (list.empty() || found == list.end() || stages.GetResult(forwardStage) != StageInfo::Result::Clear) {
        return false;
    }
    if (PlayerPrefsEx::GetInt(GameConfig::KeyName(Key::OpenInfoDialog, forwardStage), 0) > 0) {
        return false;
    }
    if (forwardStage >= StageInfo::MaxStage) {
        // An update list naming the last stage has nothing after it to open.
        Engine::Log::Warning("StageSelectScene: no stage after " + std::to_string(forwardStage) + " to announce");
        return false;
    }
    const int newStage = forwardStage + 1;
    stages.SetForwordStage(newStage);
    Framework::DialogManager::Instance().ShowOkDialog("",
        Framework::Localizations::LocalizeManager::Instance().GetText("STAGE_SELECT_DIALOG_OPEN_NEW_STAGE", newStage),
        nullptr);
    for (auto it = found; it != list.end(); ++it) {
        PlayerPrefsEx::SetInt(GameConfig::KeyName(Key::OpenInfoDialog, *it), 1, true);
    }
    return true;
}

// Places a page relative to the shown one, which sits at pivot 1 with its neighbours one
// screenWidth to either side. With page 2 shown and a width of 640, page 1 goes to baseX - 640 and
// page 3 to baseX + 640.
Engine::Vector2 StageSelectScene::_PageGoal(int index, int page) const
{
    const float baseX = pivotList.size() > 1 ? _X(pivotList[1]) : 0.0f;
    float baseY = 0.0f;
    if (pivotList.size() > 1) {
        if (Engine::RectTransform* rect = _Rect(pivotList[1])) {
            baseY = rect->anchoredPosition.y;
        }
    }
    return {baseX + screenWidth * static_cast<float>(index - page), baseY};
}

// Puts the pages straight at their goals and makes current and target equal, which ends a slide.
// Each arrow is hidden at its end of the list, so a single page shows neither.
void StageSelectScene::_SetPage(int page)
{
    for (std::size_t i = 0; i < pageList.size(); ++i) {
        if (Engine::RectTransform* rect = _Rect(pageList[i])) {
            rect->anchoredPosition = _PageGoal(static_cast<int>(i), page);
        }
    }
    currentPage = page;
    targetPage = page;
    if (leftButton) {
        leftButton->SetActive(page > 0);
    }
    if (rightButton) {
        rightButton->SetActive(page < maxPage - 1);
    }
}

void StageSelectScene::_MovePage(int page)
{
    // The step is a share of the remaining gap, so the slide slows down as it nears: at a
    // deltaTime of 0.016 it is 0.16, and a gap of 640 shrinks by 102.4 in that frame.
    const float step = Engine::Time::deltaTime() * 10.0f;
    for (std::size_t i = 0; i < pageList.size(); ++i) {
        Engine::RectTransform* rect = _Rect(pageList[i]);
        if (!rect) {
            continue;
        }
        const float gap = _PageGoal(static_cast<int>(i), page).x - rect->anchoredPosition.x;
        // The pages move by the same share of the same gap, so the first one within 1 unit of its
        // goal speaks for the rest, and _SetPage snaps them to the exact place.
        if (std::abs(gap) <= 1.0f) {
            _SetPage(targetPage);
            return;
        }
        rect->anchoredPosition.x += gap * step;
    }
}

} // namespace Client::Game
