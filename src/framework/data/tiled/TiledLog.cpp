/*
 * Sends log lines to a replaceable sink, or to standard error when none is set. The sink and the
 * debug switch live in one state shared by the whole program, and the switch is tested before
 * either destination is chosen.
 */
#include "framework/data/tiled/TiledLog.h"

#include <iostream>
#include <utility>

namespace Client::Framework::Tiled {

namespace {

struct State {
    TiledLog::Sink sink;
    bool debug = false;
};

State& Current()
{
    static State state;
    return state;
}

const char* Prefix(TiledLog::Level level)
{
    switch (level) {
    case TiledLog::Level::Debug:
        return "[debug] ";
    case TiledLog::Level::Log:
        return "";
    case TiledLog::Level::Error:
        return "[error] ";
    case TiledLog::Level::Assert:
        return "[assert] ";
    }
    // Reached only for a value outside the enum; it gives every path a return.
    return "";
}

} // namespace

void TiledLog::SetSink(Sink sink)
{
    Current().sink = std::move(sink);
}

void TiledLog::SetDebugEnabled(bool enabled)
{
    Current().debug = enabled;
}

bool TiledLog::IsDebugEnabled()
{
    return Current().debug;
}

void TiledLog::Write(Level level, const std::string& message)
{
    State& state = Current();
    if (level == Level::Debug && !state.debug) {
        return;
    }
    if (state.sink) {
        // The sink gets the bare level and message; the text prefix is added only for standard
        // error.
        state.sink(level, message);
    } else {
        std::cerr << Prefix(level) << message << '\n';
    }
}

} // namespace Client::Framework::Tiled
