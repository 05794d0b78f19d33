#pragma once

#include <map>
#include <string>

namespace Client::Framework::Tiled {

/// String properties of a map, layer, tileset or tile, with typed getters.
/// Every getter returns its default when the key is absent.
class Property final {
public:
    /// The text under `key`, or `defaultValue`.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    /// The text parsed as a decimal int; `defaultValue` when absent, and also
    /// (with an error line) when the text is not a decimal int.
    int GetInt(const std::string& key, int defaultValue) const;
    /// The text parsed as a float; like `GetInt` for absent or bad text.
    float GetFloat(const std::string& key, float defaultValue) const;
    /// True exactly when the text is "1" ("true" reads as false).
    bool GetBool(const std::string& key, bool defaultValue) const;

    /// The text under `key`, or null when absent.
    const std::string* Find(const std::string& key) const;
    bool Has(const std::string& key) const { return values.contains(key); }
    void Set(const std::string& key, std::string value);

    /// Key to text, sorted by key.
    std::map<std::string, std::string> values;
};

} // namespace Client::Framework::Tiled
