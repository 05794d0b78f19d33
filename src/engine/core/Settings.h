#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

/// The build's settings (`resources/settings.json`): service addresses, store
/// and form addresses, ad unit ids, loader mode, development build, secrets.
///
/// Values are read by key; a missing key or one of the wrong type gives the
/// caller's default. Secrets read here are never logged.
class Settings final {
public:
    /// Reads the settings file; a missing or broken file is reported and
    /// leaves the defaults in place. Returns whether the file was read.
    static bool Load(const std::filesystem::path& file);
    /// Replaces every value (tests).
    static void SetAll(nlohmann::json values);
    /// Sets one value (tests, command-line overrides).
    static void Set(const std::string& key, nlohmann::json value);

    static std::string GetString(const std::string& key, const std::string& def = "");
    static std::vector<std::string> GetStringList(const std::string& key);
    static bool GetBool(const std::string& key, bool def = false);
    static int GetInt(const std::string& key, int def = 0);
    static double GetDouble(const std::string& key, double def = 0.0);
    static bool Has(const std::string& key);
    /// The raw value (an object of grouped settings, for one); null when
    /// missing.
    static nlohmann::json Get(const std::string& key);
};

} // namespace Engine
