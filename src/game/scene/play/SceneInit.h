#pragma once

#include <any>
#include <string>
#include <vector>

#include "game/scene/play/GameSceneState.h"

namespace Client::Game {

/// Loads the music and the stage's map, places the runner, reveals the scene.
class SceneInit final : public GameSceneState {
public:
    std::vector<std::string> seList{"se2_dead1", "horror_pianochord1"};
    void OnStart(const std::any& param) override;
};

} // namespace Client::Game
