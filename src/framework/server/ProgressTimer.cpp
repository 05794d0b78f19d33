/*
 * Keeps named timers in memory and mirrors them in the preference store, so they carry on after a
 * restart. `Initialize` rebuilds the memory from the stored key list, while `SetOnce` and
 * `SetRepeat` change memory and store together. Each `Update` runs `ForceUpdate`, which asks
 * `GetProgress` for every key's count and passes counts above 0 to the `onFinished` listeners.
 * `_progressDict` and `order` must hold the same keys, so entries come in through `_Add` and leave
 * through `ClearKey`.
 */
#include "framework/server/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/core/prefs/PlayerPrefsEx.h"

namespace Client::Framework::Servers {

using Core::PlayerPrefsEx;

namespace {

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// Callers therefore test for an empty list first. A key must not contain a comma, or it comes back
// as two keys.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = text.find(',', start);
        pieces.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) {
            return pieces;
        }
        start = cut + 1;
    }
}

std::string Join(const std::vector<std::string>& pieces)
{
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text += (i > 0 ? "," : "") + pieces[i];
    }
    return text;
}

} // namespace

int ProgressTimer::FinishedEvent::Subscribe(Listener listener)
{
    // Ids count up and are not reused, so an old id cannot remove a later listener.
    const int id = nextId++;
    listeners.emplace_back(id, std::move(listener));
    return id;
}

void ProgressTimer::FinishedEvent::Unsubscribe(int id)
{
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void ProgressTimer::FinishedEvent::Invoke(const std::string& key, int count) const
{
    // A listener may unsubscribe while being told.
    const auto current = listeners;
    // Changes made by a listener take effect from the next call: one removed during this round is
    // still told if its turn had not come.
    for (const auto& [id, listener] : current) {
        listener(key, count);
    }
}

void ProgressTimer::Initialize()
{
    GameSingleton::Initialize();
    const std::string list = PlayerPrefsEx::GetString(KeyListKey);
    if (list.empty()) {
        return;
    }
    for (const std::string& k : Split(list)) {
        // A key repeated in the list must reach `_Add` only once, or it would stand twice in
        // `order`.
        if (k.empty() || _progressDict.contains(k)) {
            continue;
        }
        if (const auto work = ProgressData::LoadWork(k)) {
            _Add(k, *work);
        }
    }
}

void ProgressTimer::SetOnce(const std::string& k, std::int64_t interval)
{
    const std::int64_t now = ProgressData::Now();
    const std::int64_t finish = now + interval;
    if (const auto found = _progressDict.find(k); found != _progressDict.end()) {
        found->second.finishTime = finish;
    } else {
        _Add(k, ProgressWork(ProgressType::Once, now, finish, 0.0f));
        AddKeyList(k);
    }
    ProgressData::StoreWork(k, ProgressWork(ProgressType::Once, now, finish, 0.0f));
}

void ProgressTimer::SetRepeat(const std::string& k, std::int64_t totalTime, float interval)
{
    const std::int64_t now = ProgressData::Now();
    // 0 is kept as the mark for "no end", which `GetProgress` recognises by testing `finishTime >
    // 0`.
    const std::int64_t finish = totalTime == 0 ? 0 : now + totalTime;
    if (const auto found = _progressDict.find(k); found != _progressDict.end()) {
        found->second.interval = interval;
        found->second.startTime = now;
        found->second.finishTime = finish;
    } else {
        _Add(k, ProgressWork(ProgressType::Repeat, now, finish, interval));
        AddKeyList(k);
    }
    ProgressData::StoreWork(k, ProgressWork(ProgressType::Repeat, now, finish, interval));
}

void ProgressTimer::AddKeyList(const std::string& k)
{
    std::vector<std::string> keys = _ReadKeyList();
    if (std::find(keys.begin(), keys.end(), k) != keys.end()) {
        return;
    }
    keys.push_back(k);
    PlayerPrefsEx::SetString(KeyListKey, Join(keys));
}

void ProgressTimer::DeleteKeyList(const std::string& k)
{
    std::vector<std::string> keys = _ReadKeyList();
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) {
        return;
    }
    std::erase(keys, k);
    PlayerPrefsEx::SetString(KeyListKey, Join(keys));
}

void ProgressTimer::ClearKey(const std::string& k)
{
    // A key that is not in memory leaves the store and the key list untouched.
    if (_progressDict.erase(k) == 0) {
        return;
    }
    std::erase(order, k);
    ProgressData::StoreCleared(k);
    DeleteKeyList(k);
}

int ProgressTimer::GetProgressCount() const
{
    return static_cast<int>(order.size());
}

std::string ProgressTimer::GetProgressKeyByIndex(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= order.size()) {
        return "";
    }
    return order[static_cast<std::size_t>(i)];
}

int ProgressTimer::GetProgress(const std::string& k)
{
    const auto found = _progressDict.find(k);
    if (found == _progressDict.end()) {
        Engine::Log::Error("Progress [" + k + "] is not loaded");
        return 0;
    }
    ProgressWork& work = found->second;
    const std::int64_t now = ProgressData::Now();
    // Counting stops at the finish time. With start 1000, interval 10, finish 1035 and now 1100, t
    // is 1035 and the count is 3, not 10.
    const std::int64_t t = work.finishTime > 0 && work.finishTime < now ? work.finishTime : now;
    int n = 0;
    if (work.type == ProgressType::Once) {
        // A once-timer has no interval to count: it reports its end once.
        n = work.finishTime <= t ? 1 : 0;
    } else if (work.interval > 0.0f) {
        n = static_cast<int>(std::floor(static_cast<double>(t - work.startTime) / work.interval));
    }
    if (n > 0) {
        // The next count starts from now, so a part interval is dropped: 25 seconds at interval 10
        // count 2, and the other 5 are not carried over.
        work.startTime = now;
        PlayerPrefsEx::SetInt(ProgressData::Key(SaveKey::ProgressStartTime, k), static_cast<int>(now));
    }
    // A repeat can end with a count of 0 when its finish time comes less than one interval after
    // the last count; it is then cleared without a report. `work` refers to the entry that
    // `ClearKey` erases, so it must not be used afterwards.
    if (work.type == ProgressType::Once ? n > 0 : (work.finishTime > 0 && work.finishTime <= t)) {
        ClearKey(k);
    }
    return n;
}

void ProgressTimer::ForceUpdate()
{
    // A copy, because `GetProgress` and the listeners may erase keys from `order`; it also keeps
    // `key` valid for the listeners after its timer is cleared.
    const std::vector<std::string> keys = order;
    for (const std::string& key : keys) {
        // A listener told earlier in this round may have cleared this key, and `GetProgress` would
        // log an error for it.
        if (!_progressDict.contains(key)) {
            continue;
        }
        const int n = GetProgress(key);
        if (n > 0) {
            onFinished.Invoke(key, n);
        }
    }
}

void ProgressTimer::Update()
{
    ForceUpdate();
}

// Call only for a key that is not in memory: `emplace` would keep the old record while `push_back`
// added a second entry.
void ProgressTimer::_Add(const std::string& k, const ProgressWork& work)
{
    _progressDict.emplace(k, work);
    order.push_back(k);
}

std::vector<std::string> ProgressTimer::_ReadKeyList()
{
    const std::string list = PlayerPrefsEx::GetString(KeyListKey);
    // Without this test `Split` would give one empty key, and adding "a" to an empty list would
    // store ",a".
    if (list.empty()) {
        return {};
    }
    return Split(list);
}

} // namespace Client::Framework::Servers
