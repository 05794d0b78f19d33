/*
 * Keeps named deadlines in a map backed by the preference store. Setting a timer writes both,
 * while the two queries on remaining time go through GetFinishTime, which reads the store only on
 * a key's first use.
 */
#include "framework/core/prefs/IntervalTimer.h"

#include "engine/core/World.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/util/Utility.h"

namespace Client::Framework {

IntervalTimer& IntervalTimer::Instance()
{
    return Engine::World::Current().State<IntervalTimer>();
}

void IntervalTimer::SetIntreval(const std::string& key, int sec_time)
{
    const std::int64_t finish = Core::Utility::GetUnixTime() + sec_time;
    // The stored form is the store's 32-bit int, which holds Unix seconds
    // until 2038.
    Core::PlayerPrefsEx::SetInt(key, static_cast<int>(finish));
    timers[key] = finish;
}

std::int64_t IntervalTimer::GetFinishTime(const std::string& key)
{
    auto it = timers.find(key);
    if (it == timers.end()) {
        // A missing key is cached as 0 as well, so from then on a value written to the store by
        // other means goes unnoticed here.
        it = timers.emplace(key, Core::PlayerPrefsEx::GetInt(key, 0)).first;
    }
    return it->second;
}

bool IntervalTimer::IsFinished(const std::string& key)
{
    return Core::Utility::GetUnixTime() >= GetFinishTime(key);
}

int IntervalTimer::GetRestTime(const std::string& key)
{
    return static_cast<int>(GetFinishTime(key) - Core::Utility::GetUnixTime());
}

} // namespace Client::Framework
