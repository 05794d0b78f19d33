#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// Finds the five secret strings of the encrypted preference store. They
/// have no built-in value: the build's settings may give them, otherwise
/// they are generated once per installation into a key file that only its
/// owner can read. The secrets never reach a log line.
class StoreSecrets final {
public:
    StoreSecrets() = delete;

    using Keys = std::array<std::string, 5>;

    /// The settings' strings when they are five valid ones; otherwise the
    /// key file's, creating the file (mode 0600, written atomically) when it
    /// is missing. A key file open to group or others is reported and
    /// tightened to 0600; a corrupt one is reported, renamed to
    /// "<name>.corrupt-<unix time>" and replaced by a new one.
    static Keys Resolve(const std::vector<std::string>& fromSettings, const std::filesystem::path& keyFile);

    /// Five fresh random strings of five letters or digits.
    static Keys Generate();
};

} // namespace Engine
