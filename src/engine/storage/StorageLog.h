#pragma once

#include <string_view>

#include <spdlog/common.h>

namespace Engine {

/// The one place the storage layer writes log lines through, so it can move
/// to the engine's log facade in one edit. Callers never pass secrets or
/// stored values here: only file names, key counts and failure reasons.
void _StorageLog(spdlog::level::level_enum level, std::string_view text);

/// Makes sure the logger outlives process-wide stores that are created
/// lazily and still log from their destructors at exit.
void _StorageLogKeepAlive();

} // namespace Engine
