#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/Singleton.h"
#include "framework/core/util/EnumNames.h"

namespace Client::Framework::Servers {

/// Named, persistent time-based progress: whether a key has finished and
/// how many whole intervals have passed for it, in whole Unix seconds of
/// the device clock. Records live in the preference store under
/// "ProgressType", "ProgressFinishTime", "ProgressStartTime" and
/// "ProgressInterval" followed by the key.
class ProgressData final : public Singleton<ProgressData> {
public:
    enum class ProgressType { Once = 0, Repeat = 1 };
    static constexpr auto ProgressTypeNames = Core::EnumNames<ProgressType>::Of(
        CUBERUN_ENUM_NAME(ProgressType, Once), CUBERUN_ENUM_NAME(ProgressType, Repeat));

    enum class SaveKey {
        ProgressType = 0,
        ProgressFinishTime = 1,
        ProgressStartTime = 2,
        ProgressInterval = 3,
        ProgressMax = 4,
        ProgressCurrent = 5,
    };
    static constexpr auto SaveKeyNames = Core::EnumNames<SaveKey>::Of(CUBERUN_ENUM_NAME(SaveKey, ProgressType),
        CUBERUN_ENUM_NAME(SaveKey, ProgressFinishTime), CUBERUN_ENUM_NAME(SaveKey, ProgressStartTime),
        CUBERUN_ENUM_NAME(SaveKey, ProgressInterval), CUBERUN_ENUM_NAME(SaveKey, ProgressMax),
        CUBERUN_ENUM_NAME(SaveKey, ProgressCurrent));

    /// One progress record.
    struct ProgressWork {
        ProgressType type = ProgressType::Once;
        /// Unix second at which the record finishes; 0 for an endless repeat.
        std::int64_t finishTime = 0;
        /// Unix second from which intervals are counted.
        std::int64_t startTime = 0;
        /// Seconds per interval (0 for `Once`).
        float interval = 0.0f;

        ProgressWork() = default;
        ProgressWork(ProgressType workType, std::int64_t start, std::int64_t finish, float seconds)
            : type(workType)
            , finishTime(finish)
            , startTime(start)
            , interval(seconds)
        {
        }
    };

    /// The device clock in whole Unix seconds, asked while a timer is read;
    /// tests replace it to move time. It belongs to the game's records, so
    /// a fresh world has the device clock again.
    std::function<std::int64_t()> clock;
    /// `clock()`, or the device clock when none is set.
    static std::int64_t Now();

    /// Finishes `interval` seconds from now.
    void SetOnce(const std::string& k, std::int64_t interval);
    /// Counts `interval`-second steps from now until `totalTime` seconds
    /// from now (without end when `totalTime` is 0).
    void SetRepeat(const std::string& k, std::int64_t totalTime, float interval);
    /// Counts intervals from now on.
    void UpdateRepeat(const std::string& k);
    bool HasKey(const std::string& k);
    /// A record exists and its finish time has come.
    bool IsFinished(const std::string& k);
    /// Whole intervals passed since the start (up to the finish time when it
    /// has passed); 0 without a record, for `Once` and for a zero interval.
    int GetAddNum(const std::string& k);
    /// Clears the stored record of a key held in memory and forgets it.
    void ClearKey(const std::string& k);

    /// Writes a record under its four keys.
    static void StoreWork(const std::string& k, const ProgressWork& work);
    /// Writes the cleared values ("", 0, 0, 0.0) under the four keys.
    static void StoreCleared(const std::string& k);
    /// The stored record of a key; none when its type text is empty, and
    /// none with an error line when the text names no type.
    static std::optional<ProgressWork> LoadWork(const std::string& k);
    /// The preference key of a record field.
    static std::string Key(SaveKey field, const std::string& k);

    std::unordered_map<std::string, ProgressWork> _progressDict;

private:
    ProgressWork* _GetProgressWork(const std::string& k);
};

} // namespace Client::Framework::Servers
