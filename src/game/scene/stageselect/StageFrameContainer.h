#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"
#include "game/model/StageInfo.h"

namespace Client::Game {

// One stage frame of the stage select screen: number, best score, status
// and the highlight of the furthest stage.
class StageFrameContainer final : public Framework::SystemBehaviour {
public:
    Engine::Callback<void(int)> onClicked;
    Engine::Ref<Engine::Text> stageText;
    Engine::Ref<Engine::Text> statusText;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::GameObject> forwordFrame;
    int stageIndex = 0;

    StageFrameContainer() = default;
    StageFrameContainer(const StageFrameContainer&) = delete;
    StageFrameContainer& operator=(const StageFrameContainer&) = delete;
    ~StageFrameContainer() override = default;

    void SetData(int stage, int score, Model::StageInfo::Result status);
    void SetForword();
    void OnClick();
};

} // namespace Client::Game
