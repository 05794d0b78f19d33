#pragma once

#include <any>
#include <string>

#include "game/scene/play/GameSceneState.h"

namespace Client::Game {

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

} // namespace Client::Game
