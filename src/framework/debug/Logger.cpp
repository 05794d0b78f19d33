/*
 * Forwards messages to the engine log when enabled() allows it; outside development builds that
 * depends on a flag in the current world's state, off until SetEnabled turns it on.
 */
#include "framework/debug/Logger.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/debug/DebugLogWindow.h"

namespace Client::Framework::Debug {

namespace {
struct LoggerSettings {
    bool logging = false;
};
} // namespace

bool Logger::enabled()
{
    if (Engine::Log::developmentBuild()) {
        return true;
    }
    // Asks for a world first, so logging without one is simply off; SetEnabled has no such check
    // and needs a current world.
    const auto* settings = Engine::World::HasCurrent() ? Engine::World::Current().FindState<LoggerSettings>() : nullptr;
    return settings != nullptr && settings->logging;
}

void Logger::SetEnabled(bool on)
{
    Engine::World::Current().State<LoggerSettings>().logging = on;
}

void Logger::Log(std::string_view msg)
{
    if (enabled()) {
        Engine::Log::Info(msg);
    }
}

void Logger::LogError(std::string_view msg)
{
    if (enabled()) {
        Engine::Log::Error(msg);
    }
}

void Logger::LogWarning(std::string_view msg)
{
    if (enabled()) {
        Engine::Log::Warning(msg);
    }
}

} // namespace Client::Framework::Debug
