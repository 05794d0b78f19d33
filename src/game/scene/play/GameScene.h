#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "framework/core/util/EnumNames.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneFSMController.h"

namespace Client::Game {

class CameraController;
class FailedContainer;
class GameContainer;
class PlayerActor;
class ResultContainer;
class StageProgressGauge;

/// Root of the play scene: a stage is one uninterrupted run driven by ten
/// scene states; a cleared stage flows into the next without a scene change.
class GameScene final : public Framework::SceneBase {
public:
    enum class State : std::int32_t {
        Init = 0,
        Start = 1,
        Idle = 2,
        Clear = 3,
        Failed = 4,
        Result = 5,
        Load = 6,
        Slow = 7,
        SeamlessStart = 8,
        Pause = 9,
    };
    enum class CameraType : std::int32_t {
        StartCameraPlugin = 0,
        NormalCameraPlugin = 1,
        FailedCameraPlugin = 2,
        ClearCameraPlugin = 3,
        LargeJumpCameraPlugin = 4,
    };
    enum class Touch : std::int32_t { None = 0, Screen = 1 };

    static constexpr auto StateNames = Framework::Core::EnumNames<State>::Of(CUBERUN_ENUM_NAME(State, Init),
        CUBERUN_ENUM_NAME(State, Start), CUBERUN_ENUM_NAME(State, Idle), CUBERUN_ENUM_NAME(State, Clear),
        CUBERUN_ENUM_NAME(State, Failed), CUBERUN_ENUM_NAME(State, Result), CUBERUN_ENUM_NAME(State, Load),
        CUBERUN_ENUM_NAME(State, Slow), CUBERUN_ENUM_NAME(State, SeamlessStart), CUBERUN_ENUM_NAME(State, Pause));
    static constexpr auto CameraNames
        = Framework::Core::EnumNames<CameraType>::Of(CUBERUN_ENUM_NAME(CameraType, StartCameraPlugin),
            CUBERUN_ENUM_NAME(CameraType, NormalCameraPlugin), CUBERUN_ENUM_NAME(CameraType, FailedCameraPlugin),
            CUBERUN_ENUM_NAME(CameraType, ClearCameraPlugin), CUBERUN_ENUM_NAME(CameraType, LargeJumpCameraPlugin));
    static std::string StateName(State state) { return std::string(StateNames.Name(state)); }
    /// Plays this map text instead of the stages' own maps (a map file given
    /// on the command line); empty: the stage maps.
    static inline std::string mapOverride;
    /// Loads the current stage's map, or the override.
    static void LoadStageMap(Engine::Callback<void()> onLoaded, bool createFirstCube);
    static std::string CameraName(CameraType type) { return std::string(CameraNames.Name(type)); }

    // Scene references, set by the layout.
    CameraController* cameraController = nullptr;
    GameContainer* gameContainer = nullptr;
    ResultContainer* resultContainer = nullptr;
    FailedContainer* failedContainer = nullptr;
    PlayerActor* player = nullptr;
    StageProgressGauge* progressGauge = nullptr;
    int step = 0;
    bool pause = false;

    std::unique_ptr<Framework::SceneFSMController<GameScene>> fsmController;

    void Initialize() override;
    void OnUpdate() override;
    /// The play area's touch.
    void OnTouched(int select);
    /// The menu button: back to the stage select screen.
    void OnClickMenu(int select);

    void ChangeState(State state, const std::any& param = {});
    State currentState() const;
    void ChangeCamera(CameraType type);
    /// Loads a scene with the standard fade.
    static void LoadScene(const std::string& name);

    /// The runner step, then the road step, then the camera step.
    void StepRunnerRoadCamera(bool isGoaled);
    void StepRunner();
    void StepRoad(bool isGoaled);
    void StepCamera();

    /// A stage map that cannot be played: back to safety instead of waiting
    /// behind the cover for ever.
    void OnStageLoadFailed(const std::string& reason);

private:
    State current = State::Init;
};

} // namespace Client::Game
