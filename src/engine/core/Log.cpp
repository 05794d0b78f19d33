/*
 * Writes log lines to standard error and to registered listeners. The level functions all end in
 * _Write, with debug and assertion lines first checked against the development flag. One mutex
 * guards the shared state, and it is not recursive, so a function must let go of it before calling
 * another that locks.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex; // the GIF encoder's worker thread may log too
    bool developmentBuild = true;
    bool quiet = false;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

LogState& _State()
{
    // Built on first use, so logging works even during static initialisation elsewhere.
    static LogState state;
    return state;
}

} // namespace

const char* Log::LevelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "log";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    case Level::Assert:
        return "assert";
    }
    return "log";
}

void Log::Debug(std::string_view text)
{
    if (developmentBuild()) {
        _Write(Level::Debug, text);
    }
}

void Log::Info(std::string_view text)
{
    _Write(Level::Info, text);
}
void Log::Warning(std::string_view text)
{
    _Write(Level::Warning, text);
}
void Log::Error(std::string_view text)
{
    _Write(Level::Error, text);
}

void Log::Assert(bool condition, std::string_view message)
{
    if (!condition && developmentBuild()) {
        _Write(Level::Assert, message);
    }
}

void Log::SetDevelopmentBuild(bool on)
{
    std::lock_guard lock(_State().mutex);
    _State().developmentBuild = on;
}

bool Log::developmentBuild()
{
    std::lock_guard lock(_State().mutex);
    return _State().developmentBuild;
}

void Log::SetQuiet(bool quiet)
{
    std::lock_guard lock(_State().mutex);
    _State().quiet = quiet;
}

int Log::AddListener(Listener listener)
{
    std::lock_guard lock(_State().mutex);
    // Ids count up and are not reused, so removing an old id cannot hit a newer listener.
    const int id = _State().nextId++;
    _State().listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id)
{
    std::lock_guard lock(_State().mutex);
    _State().listeners.erase(id);
}

void Log::_Write(Level level, std::string_view text)
{
    std::map<int, Listener> listeners;
    bool quiet = false;
    {
        std::lock_guard lock(_State().mutex);
        // The copy lets listeners add or remove listeners while being called; one removed
        // meanwhile may still hear this line.
        listeners = _State().listeners;
        quiet = _State().quiet;
    }
    // A string_view need not end in a null, which %s needs.
    const std::string line(text);
    if (!quiet) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    }
    // Listeners are called outside the lock: a listener may log itself.
    for (auto& [id, listener] : listeners) {
        listener(level, line);
    }
}

} // namespace Engine
