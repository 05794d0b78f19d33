/*
 * Ramps the time scale down during a large jump, then restores it and moves on to Load.
 */
#pragma once

#include <any>

#include "game/scene/play/GameSceneState.h"

namespace Client::Game {

/// The slow-motion take-off into the next stage.
class SceneSlow final : public GameSceneState {
public:
    // Longer than SlowDownDuration, so the lowest scale holds for a while.
    static constexpr float WaitDuration = 0.6f;
    static constexpr float TargetTimeScale = 0.2f;
    static constexpr float SlowDownDuration = 0.2f;
    float elapsedTime = 0.0f;

    void OnStart(const std::any& param) override;
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace Client::Game
