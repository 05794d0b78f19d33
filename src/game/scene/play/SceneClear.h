#pragma once

#include <any>
#include <string>

#include "game/scene/play/GameSceneState.h"

namespace Client::Game {

/// The stage is cleared: the next stage is recorded and the clear telop plays.
class SceneClear final : public GameSceneState {
public:
    static constexpr float WaitDuration = 0.5f;
    static constexpr float JumpTime = 3.0f;
    float elapsedTime = 0.0f;
    bool Clear = false;
    int nextStage = 0;
    std::string nextScene;
    int clearCount = 0;

    void OnStart(const std::any& param) override;
    void OnUpdate() override;
};

} // namespace Client::Game
