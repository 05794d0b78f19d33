#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// A score display kept for layouts that carry one; the run shows no score,
// so its operations change nothing.
class ScorePanel final : public Framework::SystemBehaviour {
public:
    ScorePanel() = default;
    ScorePanel(const ScorePanel&) = delete;
    ScorePanel& operator=(const ScorePanel&) = delete;
    ~ScorePanel() override = default;

    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Image> barImage;
    std::vector<Engine::Ref<Engine::Image>> starList;

    void Initialize() override { }
    void SetStar(int /*count*/) { }
    void SetScore(int /*score*/) { }
};

} // namespace Client::Game
