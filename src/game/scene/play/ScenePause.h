#pragma once

#include <any>

#include "game/scene/play/GameSceneState.h"

namespace Client::Game {

/// The world stands still while an interstitial may show.
class ScenePause final : public GameSceneState {
public:
    bool enableRetry = false;
    void OnStart(const std::any& param) override;
};

} // namespace Client::Game
