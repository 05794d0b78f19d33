#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// The platform log: levels log, warning, error and assertion, plus debug
/// traces that are written only in development builds.
///
/// Every line goes to standard error (unless quiet) and to every listener,
/// which is how the in-game log window and tests see it.
class Log final {
public:
    enum class Level { Debug, Info, Warning, Error, Assert };
    using Listener = std::function<void(Level, const std::string&)>;

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    /// A development-build assertion: when `condition` is false, logs
    /// `message` at the assertion level and carries on. Release builds skip it.
    static void Assert(bool condition, std::string_view message);

    static void SetDevelopmentBuild(bool on);
    static bool developmentBuild();
    /// Silences standard error (listeners still hear every line).
    static void SetQuiet(bool quiet);

    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    static const char* LevelName(Level level);

private:
    static void _Write(Level level, std::string_view text);
};

} // namespace Engine
