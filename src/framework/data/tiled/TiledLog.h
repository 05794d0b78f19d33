#pragma once

#include <functional>
#include <string>

namespace Client::Framework::Tiled {

/// Where the map reader's log lines go. The default writes log, error and
/// assertion lines to standard error and drops debug lines; start-up points
/// it at the engine log.
class TiledLog final {
public:
    enum class Level { Debug, Log, Error, Assert };

    using Sink = std::function<void(Level level, const std::string& message)>;

    TiledLog() = delete;

    /// Replaces the sink; an empty sink restores the default.
    static void SetSink(Sink sink);

    /// Debug lines (the map dump) are only built and written while enabled;
    /// off by default, on in development builds.
    static void SetDebugEnabled(bool enabled);
    static bool IsDebugEnabled();

    static void Write(Level level, const std::string& message);
};

} // namespace Client::Framework::Tiled
