#pragma once

#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/core/util/EnumNames.h"

namespace Client::Game::Model {

// The player's place among the stages: the stage being played, the furthest
// stage reached and a best score and result per stage. Nothing is cached:
// every operation reads or writes the preference store, so the records
// survive restarts and two readers always agree.
class StageInfo final : public Framework::Singleton<StageInfo> {
public:
    enum class SaveKey { CurrentStage = 0, ForwordStage = 1, StageScore = 2, StageResult = 3 };
    enum class Result { Close = 0, Open = 1, Clear = 2 };

    static constexpr int MaxStage = 130;

    static constexpr auto SaveKeyNames = Framework::Core::EnumNames<SaveKey>::Of(
        CUBERUN_ENUM_NAME(SaveKey, CurrentStage), CUBERUN_ENUM_NAME(SaveKey, ForwordStage),
        CUBERUN_ENUM_NAME(SaveKey, StageScore), CUBERUN_ENUM_NAME(SaveKey, StageResult));

    // Stages after which an application update added new ones; the stage
    // select screen announces stages opened by an update from it.
    std::vector<int> UpdateStageList;

    StageInfo() = default;
    StageInfo(const StageInfo&) = delete;
    StageInfo& operator=(const StageInfo&) = delete;

    void Initialize();

    // 0 until a stage has been entered.
    int GetCurrentStage();
    // Refused (silently) beyond the forward stage.
    void SetCurrentStage(int stage);

    // 0 until a stage has been reached.
    int GetForwordStage();
    // Never lowers the forward stage (false when asked to) and never raises
    // it beyond MaxStage; true exactly when `stage` was beyond MaxStage.
    bool SetForwordStage(int stage);

    int GetScore(int stage);
    // Keeps the best score: a lower value is ignored.
    void SetScore(int stage, int value);

    void SetResult(int stage, int value);
    void SetResult(int stage, Result value);
    // A stored Open or Clear as it is; a stage never played is Open when it
    // is the forward stage and Close otherwise.
    Result GetResult(int stage);

    // Forward stage at MaxStage and a score recorded for it.
    bool IsAllClear();

    // The member name followed by the decimal stage number ("StageScore12").
    static std::string GetKey(SaveKey key, int stage);
    static std::string KeyName(SaveKey key);

    // Resets current and forward stage and every stage's score and result.
    void DebugClear();

    bool initialized = false;
};

} // namespace Client::Game::Model
