#pragma once

#include <any>
#include <string>

#include "game/scene/play/GameSceneState.h"

namespace Client::Game {

/// The result panel (registered; the run never enters it).
class SceneResult final : public GameSceneState {
public:
    bool result = false;
    int nextStage = 0;
    std::string nextScene;
    void OnStart(const std::any& param) override;
};

} // namespace Client::Game
