#pragma once

#include <functional>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

/// Where the render and platform modules send their diagnostics. The level
/// follows the engine's log levels: 0 log, 1 warning, 2 error.
using LogFunction = std::function<void(int level, const std::string& message)>;

namespace LogLevel {
inline constexpr int Info = 0;
inline constexpr int Warning = 1;
inline constexpr int Error = 2;
} // namespace LogLevel

/// The sink used when a caller passes no log function: the engine's own
/// log, so the renderer and the platform report through the one log path
/// (and its listeners, the in-game log window among them).
inline LogFunction DefaultLogFunction()
{
    return [](int level, const std::string& message) {
        switch (level) {
        case LogLevel::Info:
            Log::Info(message);
            break;
        case LogLevel::Warning:
            Log::Warning(message);
            break;
        default:
            Log::Error(message);
            break;
        }
    };
}

} // namespace Engine
