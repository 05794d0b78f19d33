#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/autoplay/AutoplayPlanner.h"
#include "game/autoplay/RoadView.h"
#include "game/scene/play/GameScene.h"

namespace Client::Game {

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
    /// The play scene, when one is running.
    GameScene* _Scene();

    int stage = 0;
    int frames = 0;
    int continues = 0;
    int framesSinceTap = 100;
    int waitFrames = 0;
    int adFrames = 0;
    bool stageOpen = false;
    bool failureAnswered = false;
    Engine::Ref<GameScene> playScene;
    /// The scene and its state in the last frame (ids are never reused).
    int lastSceneId = 0;
    GameScene::State lastState{};
    /// Seconds the runner has been landing, counted from the frame it
    /// touched down (its landing lasts as long as the landing animation).
    float landingTime = 0.0f;
    bool wasLanding = false;
    /// The road as last seen (kept to reuse its storage).
    RoadView view;
};

} // namespace Client::Game
