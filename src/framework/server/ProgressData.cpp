/*
 * Keeps named timers, one-shot or repeating, as start and finish times that outlast the process.
 * Changes go to memory and to the player preferences, and _GetProgressWork reads a timer back from
 * there when memory lacks it. Nothing ticks: the queries compare the stored times with Now at the
 * moment of the call. Users of a repeating timer take the count from GetAddNum, then call
 * UpdateRepeat to start counting afresh.
 */
#include "framework/server/ProgressData.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/util/Utility.h"

namespace Client::Framework::Servers {

using Core::PlayerPrefsEx;

std::int64_t ProgressData::Now()
{
    // A clock set on the instance replaces the system time. Times are both stored and compared
    // through Now, so the two sides share one source.
    const auto& replaced = Instance().clock;
    return replaced ? replaced() : Core::Utility::GetUnixTime();
}

void ProgressData::SetOnce(const std::string& k, std::int64_t interval)
{
    const std::int64_t now = Now();
    const std::int64_t finish = now + interval;
    if (const auto found = _progressDict.find(k); found != _progressDict.end()) {
        found->second.finishTime = finish;
    } else {
        _progressDict.emplace(k, ProgressWork(ProgressType::Once, now, finish, 0.0f));
    }
    StoreWork(k, ProgressWork(ProgressType::Once, now, finish, 0.0f));
}

void ProgressData::SetRepeat(const std::string& k, std::int64_t totalTime, float interval)
{
    const std::int64_t now = Now();
    // A total of 0 means no end: finish stays 0, and GetAddNum then counts up to the present.
    const std::int64_t finish = totalTime == 0 ? 0 : now + totalTime;
    if (const auto found = _progressDict.find(k); found != _progressDict.end()) {
        found->second.interval = interval;
        found->second.startTime = now;
        found->second.finishTime = finish;
    } else {
        _progressDict.emplace(k, ProgressWork(ProgressType::Repeat, now, finish, interval));
    }
    StoreWork(k, ProgressWork(ProgressType::Repeat, now, finish, interval));
}

void ProgressData::UpdateRepeat(const std::string& k)
{
    if (ProgressWork* work = _GetProgressWork(k)) {
        // Counting restarts from now and a part-used interval is not carried over: with start 1000
        // and interval 60, a call at 1150 drops the 30 seconds after the second interval.
        work->startTime = Now();
        PlayerPrefsEx::SetInt(Key(SaveKey::ProgressStartTime, k), static_cast<int>(work->startTime));
    }
}

bool ProgressData::HasKey(const std::string& k)
{
    return _GetProgressWork(k) != nullptr;
}

bool ProgressData::IsFinished(const std::string& k)
{
    const ProgressWork* work = _GetProgressWork(k);
    // A missing key counts as not finished, and the finish time itself counts as finished.
    return work && Now() >= work->finishTime;
}

int ProgressData::GetAddNum(const std::string& k)
{
    const ProgressWork* work = _GetProgressWork(k);
    // A zero interval would divide by zero; it counts nothing.
    if (!work || work->type == ProgressType::Once || work->interval <= 0.0f) {
        return 0;
    }
    const std::int64_t now = Now();
    // Counting stops at the finish. With start 1000, finish 1300, interval 60 and now 1400, end is
    // 1300 and the result is 5; with finish 0 it would be floor(400 / 60) = 6.
    const std::int64_t end = work->finishTime > 0 && work->finishTime < now ? work->finishTime : now;
    // A start moved past the finish (UpdateRepeat after the end) would
    // otherwise count a negative number of intervals.
    const double passed = std::floor(static_cast<double>(end - work->startTime) / work->interval);
    return passed > 0.0 ? static_cast<int>(passed) : 0;
}

void ProgressData::ClearKey(const std::string& k)
{
    if (_progressDict.erase(k) > 0) {
        StoreCleared(k);
    }
}

void ProgressData::StoreWork(const std::string& k, const ProgressWork& work)
{
    // Several writes, one flush.
    PlayerPrefsEx::SetString(Key(SaveKey::ProgressType, k), std::string(ProgressTypeNames.Name(work.type)), false);
    PlayerPrefsEx::SetInt(Key(SaveKey::ProgressFinishTime, k), static_cast<int>(work.finishTime), false);
    PlayerPrefsEx::SetInt(Key(SaveKey::ProgressStartTime, k), static_cast<int>(work.startTime), false);
    PlayerPrefsEx::SetFloat(Key(SaveKey::ProgressInterval, k), work.interval, true);
}

void ProgressData::StoreCleared(const std::string& k)
{
    // The empty type marks the timer as absent: LoadWork checks it first, so the zeros beside it
    // are not read as a timer.
    PlayerPrefsEx::SetString(Key(SaveKey::ProgressType, k), "", false);
    PlayerPrefsEx::SetInt(Key(SaveKey::ProgressFinishTime, k), 0, false);
    PlayerPrefsEx::SetInt(Key(SaveKey::ProgressStartTime, k), 0, false);
    PlayerPrefsEx::SetFloat(Key(SaveKey::ProgressInterval, k), 0.0f, true);
}

std::optional<ProgressData::ProgressWork> ProgressData::LoadWork(const std::string& k)
{
    const std::string typeText = PlayerPrefsEx::GetString(Key(SaveKey::ProgressType, k));
    if (typeText.empty()) {
        return std::nullopt;
    }
    const auto type = ProgressTypeNames.Parse(typeText);
    if (!type) {
        Engine::Log::Error("Progress [" + k + "] has the unknown type [" + typeText + "]");
        return std::nullopt;
    }
    return ProgressWork(*type, PlayerPrefsEx::GetInt(Key(SaveKey::ProgressStartTime, k)),
        PlayerPrefsEx::GetInt(Key(SaveKey::ProgressFinishTime, k)),
        PlayerPrefsEx::GetFloat(Key(SaveKey::ProgressInterval, k)));
}

std::string ProgressData::Key(SaveKey field, const std::string& k)
{
    // The field's name and k are joined with no separator. Changing a name in SaveKeyNames would
    // put timers already saved out of reach.
    return std::string(SaveKeyNames.Name(field)) + k;
}

ProgressData::ProgressWork* ProgressData::_GetProgressWork(const std::string& k)
{
    if (const auto found = _progressDict.find(k); found != _progressDict.end()) {
        return &found->second;
    }
    const std::optional<ProgressWork> stored = LoadWork(k);
    // Nothing is cached for a missing or unreadable timer, so the next query reads the preferences
    // again.
    if (!stored) {
        return nullptr;
    }
    // Points at the copy inside the dictionary, so that UpdateRepeat's change to it lasts.
    return &_progressDict.emplace(k, *stored).first->second;
}

} // namespace Client::Framework::Servers
