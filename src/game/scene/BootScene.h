#pragma once

#include <string>

#include "framework/scene/SceneBase.h"

namespace Client::Game {

/// Root of "BootScene", the first scene: after the start-up it moves on to
/// the opening (never played a stage) or straight into the play scene.
class BootScene final : public Framework::SceneBase {
public:
    std::string openingScene = "OpeningScene";
    std::string normalScene = "GameScene";

    void Initialize() override;
    void OnUpdate() override { }
};

} // namespace Client::Game
