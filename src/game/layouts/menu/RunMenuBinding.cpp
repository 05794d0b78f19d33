/*
 * Connects the back key, the in-run menu and the play scene. A key press goes to OnBackKey, which
 * opens or cancels the menu; the menu then reports its new state to OnMenuState, which stops or
 * resumes the scene.
 */
#include "game/layouts/menu/RunMenuBinding.h"

#include "engine/core/Log.h"
#include "framework/native/AndroidBackKey.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/model/StageInfo.h"

namespace Client::Game {

void RunMenuBinding::Bind()
{
    Framework::AndroidBackKey::Instance().Set({this, &RunMenuBinding::OnBackKey});
    if (menu) {
        menu->onClicked = {this, &RunMenuBinding::OnMenuState};
    }
}

bool RunMenuBinding::CanOpen() const
{
    if (!scene || !menu || Framework::SceneManager::Instance().IsFading()) {
        return false;
    }
    // Other states refuse the menu, so a run that is no longer in Start or Idle cannot be paused
    // this way.
    const GameScene::State state = scene->currentState();
    return state == GameScene::State::Start || state == GameScene::State::Idle;
}

void RunMenuBinding::OnBackKey()
{
    // An open dialog comes first: the key must not also act on the menu beneath it.
    if (!menu || Framework::DialogManager::Instance().IsActive()) {
        return;
    }
    if (menu->IsActive()) {
        menu->OnClick(static_cast<int>(MenuContainer::ButtonType::Cancel));
        return;
    }
    if (CanOpen()) {
        // Set before opening, so the menu already knows whether this is the last stage when it
        // appears.
        menu->lastStage = Model::StageInfo::Instance().GetCurrentStage() >= Model::StageInfo::MaxStage;
        menu->OnMenuButton();
    }
}

void RunMenuBinding::OnMenuState(int state)
{
    if (!scene) {
        return;
    }
    switch (static_cast<MenuContainer::State>(state)) {
    case MenuContainer::State::Open:
        scene->pause = true;
        scene->enabled = false;
        break;
    case MenuContainer::State::Close:
        scene->pause = false;
        scene->enabled = true;
        break;
    case MenuContainer::State::ZeroReset:
        // The run keeps no count that the reset entry would clear.
        Engine::Log::Info("RunMenuBinding: reset asked; the run has nothing to reset");
        break;
    }
}

} // namespace Client::Game
