#pragma once

#include <functional>
#include <string>

#include <spdlog/spdlog.h>

namespace Engine {

/// Where the render and platform modules send their diagnostics. The level
/// follows the engine's log levels: 0 log, 1 warning, 2 error.
using LogFunction = std::function<void(int level, const std::string& message)>;

namespace LogLevel {
inline constexpr int Info = 0;
inline constexpr int Warning = 1;
inline constexpr int Error = 2;
} // namespace LogLevel

/// The sink used when a caller passes no log function: straight to spdlog,
/// so nothing is lost before the engine's own log is wired up.
inline LogFunction DefaultLogFunction()
{
    return [](int level, const std::string& message) {
        switch (level) {
        case LogLevel::Info:
            spdlog::info("{}", message);
            break;
        case LogLevel::Warning:
            spdlog::warn("{}", message);
            break;
        default:
            spdlog::error("{}", message);
            break;
        }
    };
}

} // namespace Engine
