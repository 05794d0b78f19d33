/*
 * Steps the stage each frame, passes touches on as jumps and leaves for Failed or Clear.
 */
#pragma once

#include <any>

#include "game/scene/play/GameSceneState.h"

namespace Client::Game {

/// The stage being played.
class SceneIdle final : public GameSceneState {
public:
    void OnStart(const std::any& param) override;
    void OnUpdate() override;
    void OnTouched(int type, int value) override;
};

} // namespace Client::Game
