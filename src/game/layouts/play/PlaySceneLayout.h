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
    /// Resource path of the cube template.
    static constexpr const char* CubeTemplateName = "Templates/World/Cube";

    PlaySceneLayout() = delete;

    /// Builds the scene in the current world and returns its root.
    static GameScene& Build();
    /// The cube template (a box collider with the road's cube actor, and the
    /// look of the chosen cube design when the world art is part of the
    /// build); registered once per process.
    static const Engine::Template* CubeTemplate();
};

} // namespace Client::Game
