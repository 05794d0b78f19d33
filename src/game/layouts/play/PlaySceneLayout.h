#pragma once

#include <memory>

#include "engine/core/Template.h"

namespace Client::Game {

class GameScene;

/// The authored play scene ("GameScene" and "ZombieScene"), built in code:
/// the camera rig, the road root with its cube template, the runner, the
/// play screen's interface, and the scene root bound to all of them.
class PlaySceneLayout final {
public:
    PlaySceneLayout() = delete;

    /// Builds the scene in the current world and returns its root.
    static GameScene& Build();
    /// The cube template: a lit box with its collider, in the chosen cube
    /// design; registered once per process.
    static const Engine::Template* CubeTemplate();
};

} // namespace Client::Game
