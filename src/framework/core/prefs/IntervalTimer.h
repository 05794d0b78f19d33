#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Client::Framework {

/// Persistent named countdowns on the device clock: each key keeps its
/// finish time (Unix seconds) in the preference store, cached here.
class IntervalTimer final {
public:
    IntervalTimer() = default;
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;

    /// The game's timer store (the current world's), created on first access.
    static IntervalTimer& Instance();

    /// Finish = now + sec_time, stored under `key` and flushed at once.
    void SetIntreval(const std::string& key, int sec_time);
    /// The finish time of `key`; 0 for a key never set.
    std::int64_t GetFinishTime(const std::string& key);
    /// True once now has reached the finish time (always for a key never set).
    bool IsFinished(const std::string& key);
    /// Seconds until the finish time, negative once it has passed.
    int GetRestTime(const std::string& key);

    std::map<std::string, std::int64_t> timers;
};

} // namespace Client::Framework
