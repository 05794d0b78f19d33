#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/autoplay/AutoplayPlanner.h"

namespace Client::Game {

class GameScene;

/// Plays the stages through the same input a player's touches reach: each
/// frame it looks at the road ahead and the runner, asks the planner whether
/// to tap, and presses the screen when it should. On a failure it takes the
/// continue on the failure panel (and answers its confirmation) like a
/// player would, a few times per stage.
class AutoplayBot final : public Engine::Component {
public:
    /// Where the bot touches the play area (design pixels, bottom-left
    /// origin): clear of the banner, the gauge and the telops.
    static constexpr Engine::Vector2 TouchPoint{320.0f, 300.0f};

    void LateUpdate() override;

    AutoplayPlanner planner;

private:
    void _Play(GameScene& scene);
    void _Failed(GameScene& scene);
    void _StageEnded(bool cleared);
    /// Closes a full-screen ad as a player would; true while one shows.
    bool _CloseAds();
    static void _Tap(const Engine::Vector2& point);

    int stage = 0;
    int frames = 0;
    int continues = 0;
    int framesSinceTap = 100;
    int waitFrames = 0;
    int adFrames = 0;
    bool stageOpen = false;
    bool failureAnswered = false;
};

} // namespace Client::Game
