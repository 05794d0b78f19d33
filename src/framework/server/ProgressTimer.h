#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/core/GameSingleton.h"
#include "framework/server/ProgressData.h"

namespace Client::Framework::Servers {

/// Persistent repeat and once timers that report, once per frame, every
/// key whose interval has passed. Besides the records of `ProgressData`
/// (same keys) it stores its keys as "KeyList", joined by ",".
class ProgressTimer final : public GameSingleton<ProgressTimer> {
public:
    using ProgressType = ProgressData::ProgressType;
    using ProgressWork = ProgressData::ProgressWork;
    using SaveKey = ProgressData::SaveKey;

    /// Listeners of (key, count) for keys whose intervals have passed.
    class FinishedEvent final {
    public:
        using Listener = Engine::Callback<void(const std::string&, int)>;
        /// Returns the id that `Unsubscribe` takes.
        int Subscribe(Listener listener);
        void Unsubscribe(int id);
        void Invoke(const std::string& key, int count) const;

    private:
        std::vector<std::pair<int, Listener>> listeners;
        int nextId = 1;
    };

    static constexpr const char* KeyListKey = "KeyList";

    FinishedEvent onFinished;

    /// Loads the records of every key of "KeyList" into memory.
    void Initialize() override;
    void SetOnce(const std::string& k, std::int64_t interval);
    void SetRepeat(const std::string& k, std::int64_t totalTime, float interval);
    /// Adds k to "KeyList" unless it is there.
    void AddKeyList(const std::string& k);
    /// Removes every occurrence of k from "KeyList" when it is there.
    void DeleteKeyList(const std::string& k);
    /// Clears a key held in memory: its stored record, memory and list entry.
    void ClearKey(const std::string& k);
    int GetProgressCount() const;
    /// The i-th key in memory in insertion order; empty out of range.
    std::string GetProgressKeyByIndex(int i) const;
    /// Whole intervals passed for a key in memory; restarts the count from
    /// now when there are some, and clears the key once its finish time has
    /// come. A once-timer counts 1 when its finish time has come.
    int GetProgress(const std::string& k);
    /// Reports every key with passed intervals to `onFinished`.
    void ForceUpdate();

    void Update() override;

    std::unordered_map<std::string, ProgressWork> _progressDict;

private:
    void _Add(const std::string& k, const ProgressWork& work);
    static std::vector<std::string> _ReadKeyList();

    /// Keys of `_progressDict` in insertion order.
    std::vector<std::string> order;
};

} // namespace Client::Framework::Servers
