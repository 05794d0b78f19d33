#include "engine/storage/StorageLog.h"

#include <spdlog/spdlog.h>

namespace Engine {

void _StorageLog(spdlog::level::level_enum level, std::string_view text)
{
    spdlog::default_logger_raw()->log(level, "{}", text);
}

void _StorageLogKeepAlive()
{
    // Constructing the registry now means it is destroyed after any static
    // that is constructed later, so exit-time logging stays safe.
    (void)spdlog::default_logger_raw();
}

} // namespace Engine
