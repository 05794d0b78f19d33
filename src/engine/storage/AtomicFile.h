#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// Whole-file replacement that a crash or power cut cannot leave half done:
/// readers see either the previous content or the new one.
class AtomicFile final {
public:
    AtomicFile() = delete;

    /// Writes `bytes` to a temporary file next to `file`, flushes it to disk,
    /// renames it over `file` and flushes the folder entry. `mode` is the
    /// permission of a newly created file (the process umask still applies).
    /// Returns false, with an error log line and no temporary left behind,
    /// when any step fails; the old content is then untouched.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, unsigned mode = 0644);
};

} // namespace Engine
