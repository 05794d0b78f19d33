#pragma once

#include <string_view>

namespace Client::Framework::Debug {

/// The game's own logger: while logging is enabled (development builds, or
/// switched on), each message goes to the engine log and from there to
/// the log window; otherwise nothing is written.
class Logger final {
public:
    Logger() = delete;

    static void Log(std::string_view msg);
    static void LogError(std::string_view msg);
    static void LogWarning(std::string_view msg);

    /// Development builds log; a release build logs once switched on (for
    /// the current world).
    static bool enabled();
    static void SetEnabled(bool on);
};

} // namespace Client::Framework::Debug
