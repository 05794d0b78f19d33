#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/scene/FSMState.h"

namespace Client::Game {

class GameScene;

using GameSceneState = Framework::FSMState<GameScene>;

/// Loads the music and the stage's map, places the runner, reveals the scene.
class SceneInit final : public GameSceneState {
public:
    std::vector<std::string> seList{"se2_dead1", "horror_pianochord1"};
    void OnStart(const std::any& param) override;
};

/// The start telop; the road already moves and the runner can jump.
class SceneStart final : public GameSceneState {
public:
    void OnStart(const std::any& param) override;
    void OnUpdate() override;
    void OnTouched(int type, int value) override;
};

/// The stage being played.
class SceneIdle final : public GameSceneState {
public:
    void OnStart(const std::any& param) override;
    void OnUpdate() override;
    void OnTouched(int type, int value) override;
};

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

/// The world stands still while an interstitial may show.
class ScenePause final : public GameSceneState {
public:
    bool enableRetry = false;
    void OnStart(const std::any& param) override;
};

/// The slow-motion take-off into the next stage.
class SceneSlow final : public GameSceneState {
public:
    static constexpr float WaitDuration = 0.6f;
    static constexpr float TargetTimeScale = 0.2f;
    static constexpr float SlowDownDuration = 0.2f;
    float elapsedTime = 0.0f;

    void OnStart(const std::any& param) override;
    void OnUpdate() override;
    void OnDestroy() override;
};

/// Between two stages: the old road goes, the runner lays the plain road.
class SceneLoad final : public GameSceneState {
public:
    static constexpr float WaitDuration = 3.0f;
    float elapsedTime = 0.0f;

    void OnStart(const std::any& param) override;
    void OnUpdate() override;
};

/// The next stage begins without a scene change.
class SceneSeamlessStart final : public GameSceneState {
public:
    void OnStart(const std::any& param) override;
    void OnUpdate() override;
    void OnTouched(int type, int value) override;
};

/// The failure: the failure telop, the continue offer with its countdown.
class SceneFailed final : public GameSceneState {
public:
    bool telopCompleted = false;
    bool onTouched = false;
    bool Failed = false;
    int nextStage = 0;
    std::string nextScene;

    void OnStart(const std::any& param) override;
    void OnUpdate() override;
    void OnTouched(int type, int value) override;
    void OnRetry();
    void OnCountFinished();

private:
    void _OnMovieFinished(bool rewarded);
    void _ReloadAfterInterstitial();
};

/// The result panel (registered; the run never enters it).
class SceneResult final : public GameSceneState {
public:
    bool result = false;
    int nextStage = 0;
    std::string nextScene;
    void OnStart(const std::any& param) override;
};

} // namespace Client::Game
