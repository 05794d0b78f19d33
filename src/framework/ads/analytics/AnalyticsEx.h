#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Client::Framework {

/// Sends named custom events with a few parameters to the analytics sink:
/// one JSON object per line appended to "analytics.jsonl" in the data
/// folder,
///
///     {"event":"ShowVideo","parameters":{"default":"MovieHealHeart"},"time":1767000000,"frame":42}
///
/// with the device's Unix seconds and the frame count. Event and parameter
/// names are the texts of the game's enumeration members. A line that cannot
/// be written is reported with a warning and dropped; the game goes on.
class AnalyticsEx final {
public:
    using Parameters = std::map<std::string, nlohmann::json>;

    /// The sink's file, relative to the data folder.
    static constexpr std::string_view FileName = "analytics.jsonl";
    /// The parameter name of the one-value forms.
    static constexpr std::string_view DefaultKey = "default";

    AnalyticsEx() = delete;

    static void Event(const std::string& eventKey);
    /// "default" → value.
    static void Event(const std::string& eventKey, int value);
    static void Event(const std::string& eventKey, const std::string& value);
    static void Event(const std::string& eventKey, const char* value);
    /// subKey → value.
    static void Event(const std::string& eventKey, const std::string& subKey, bool value);
    static void Event(const std::string& eventKey, const std::string& subKey, int value);
    static void Event(const std::string& eventKey, const std::string& subKey, const std::string& value);
    /// Without it a text literal would pick the bool form.
    static void Event(const std::string& eventKey, const std::string& subKey, const char* value);
    static void Event(
        const std::string& eventKey, const std::string& subKey1, int value1, const std::string& subKey2, int value2);
    /// The given map of names to values.
    static void Event(const std::string& eventKey, const Parameters& dict);

private:
    static void _Send(const std::string& eventKey, const Parameters& parameters);
};

} // namespace Client::Framework
