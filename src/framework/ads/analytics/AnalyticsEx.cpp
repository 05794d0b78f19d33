/*
 * Turns each event into one line of JSON, writes it to the debug log and appends it to the sink
 * file. The Event overloads differ only in how they build the parameter map, and all of them end
 * in _Send. Nothing is kept between calls: the file is opened and closed for every event.
 */
#include "framework/ads/analytics/AnalyticsEx.h"

#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "framework/core/util/Utility.h"

namespace Client::Framework {

void AnalyticsEx::Event(const std::string& eventKey)
{
    _Send(eventKey, {});
}

void AnalyticsEx::Event(const std::string& eventKey, int value)
{
    _Send(eventKey, {{std::string(DefaultKey), value}});
}

void AnalyticsEx::Event(const std::string& eventKey, const std::string& value)
{
    _Send(eventKey, {{std::string(DefaultKey), value}});
}

void AnalyticsEx::Event(const std::string& eventKey, const char* value)
{
    // Building a std::string from a null pointer is undefined, so null is sent as an empty text.
    Event(eventKey, std::string(value ? value : ""));
}

void AnalyticsEx::Event(const std::string& eventKey, const std::string& subKey, bool value)
{
    _Send(eventKey, {{subKey, value}});
}

void AnalyticsEx::Event(const std::string& eventKey, const std::string& subKey, int value)
{
    _Send(eventKey, {{subKey, value}});
}

void AnalyticsEx::Event(const std::string& eventKey, const std::string& subKey, const std::string& value)
{
    _Send(eventKey, {{subKey, value}});
}

void AnalyticsEx::Event(const std::string& eventKey, const std::string& subKey, const char* value)
{
    Event(eventKey, subKey, std::string(value ? value : ""));
}

void AnalyticsEx::Event(
    const std::string& eventKey, const std::string& subKey1, int value1, const std::string& subKey2, int value2)
{
    // The map holds one value per name, so two equal sub-keys leave a single entry.
    _Send(eventKey, {{subKey1, value1}, {subKey2, value2}});
}

void AnalyticsEx::Event(const std::string& eventKey, const Parameters& dict)
{
    _Send(eventKey, dict);
}

void AnalyticsEx::_Send(const std::string& eventKey, const Parameters& parameters)
{
    // A list of pairs that each start with a text becomes a JSON object. Its keys are kept sorted,
    // so the line reads event, frame, parameters, time. Without a current world the frame is 0.
    nlohmann::json line = {
        {"event", eventKey},
        {"parameters", parameters.empty() ? nlohmann::json::object() : nlohmann::json(parameters)},
        {"time", Core::Utility::GetUnixTime()},
        {"frame", Engine::World::HasCurrent() ? Engine::Time::frameCount() : 0},
    };
    // Names and values may come from data; bytes that are not UTF-8 are
    // replaced rather than letting the JSON writer throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Logged before the file is looked up, so the event can be traced even when no path is found.
    Engine::Log::Debug("Analytics: " + text);
    const std::optional<std::filesystem::path> file = Engine::DataFolder::Resolve(FileName);
    if (!file) {
        return;
    }
    // Appending keeps every earlier event; a whole-file rewrite per event
    // would cost more with every event sent.
    std::ofstream out(*file, std::ios::app | std::ios::binary);
    // The compact dump has no line breaks, and those inside values are escaped, so one event stays
    // on one line.
    out << text << '\n';
    // Without the flush a failed write could surface only when the stream closes, after the check
    // below. A file that did not open is caught by the same check.
    out.flush();
    if (!out) {
        Engine::Log::Warning("Analytics: the event " + eventKey + " could not be written to " + file->string());
    }
}

} // namespace Client::Framework
