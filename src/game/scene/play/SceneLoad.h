#pragma once

#include <any>

#include "game/scene/play/GameSceneState.h"

namespace Client::Game {

/// Between two stages: the old road goes, the runner lays the plain road.
class SceneLoad final : public GameSceneState {
public:
    static constexpr float WaitDuration = 3.0f;
    float elapsedTime = 0.0f;

    void OnStart(const std::any& param) override;
    void OnUpdate() override;
};

} // namespace Client::Game
