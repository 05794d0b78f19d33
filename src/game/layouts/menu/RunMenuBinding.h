#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/scene/play/GameScene.h"
#include "game/ui/menu/MenuContainer.h"

namespace Client::Game {

// Ties the in-run menu to the run: the back key opens it while the runner
// is under the player's control (and closes it again), and the run is paused
// while it is open by switching the play scene's root off, so no state,
// road or camera step happens until the menu closes.
class RunMenuBinding final : public Engine::Component {
public:
    Engine::Ref<GameScene> scene;
    Engine::Ref<MenuContainer> menu;

    // Installs the back key action and the menu's state receiver. Done at
    // the first frame of the scene, not while it is built: during the build
    // the scene that is being replaced still owns the back key.
    void Start() override { Bind(); }
    void Bind();
    void OnBackKey();
    void OnMenuState(int state);
    // Whether the back key may open the menu now.
    bool CanOpen() const;
};

} // namespace Client::Game
