/*
 * Holds the settings as one process-wide JSON object that the getters query by top-level key. Load
 * and SetAll replace the whole object, while Set changes a single key. The typed getters check the
 * stored JSON type before converting, so a mismatch gives a fallback instead of an exception.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine {

namespace {
nlohmann::json& _Values()
{
    static nlohmann::json values = nlohmann::json::object();
    return values;
}
} // namespace

bool Settings::Load(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        Log::Warning("Settings file " + file.string() + " not found; using built-in defaults");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false argument turns parse exceptions off: malformed text comes back as a discarded
    // value, which the check below rejects along with valid JSON that is not an object.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Settings file " + file.string() + " is not a JSON object; using built-in defaults");
        return false;
    }
    // Reached only after the checks, so a failed load leaves the values held before it untouched.
    // A successful one drops earlier Set calls, so overrides must be applied after loading.
    _Values() = std::move(parsed);
    return true;
}

void Settings::SetAll(nlohmann::json values)
{
    // Anything but an object becomes an empty one, because writing by key into an array or a
    // number would throw.
    _Values() = values.is_object() ? std::move(values) : nlohmann::json::object();
}

void Settings::Set(const std::string& key, nlohmann::json value)
{
    _Values()[key] = std::move(value);
}

bool Settings::Has(const std::string& key)
{
    return _Values().contains(key);
}

nlohmann::json Settings::Get(const std::string& key)
{
    auto it = _Values().find(key);
    return it == _Values().end() ? nlohmann::json() : *it;
}

std::string Settings::GetString(const std::string& key, const std::string& def)
{
    auto it = _Values().find(key);
    return it != _Values().end() && it->is_string() ? it->get<std::string>() : def;
}

std::vector<std::string> Settings::GetStringList(const std::string& key)
{
    std::vector<std::string> list;
    auto it = _Values().find(key);
    if (it != _Values().end() && it->is_array()) {
        for (const auto& item : *it) {
            // Items of other types are skipped, so ["a", 1, "b"] gives "a" and "b".
            if (item.is_string()) {
                list.push_back(item.get<std::string>());
            }
        }
    }
    return list;
}

bool Settings::GetBool(const std::string& key, bool def)
{
    auto it = _Values().find(key);
    return it != _Values().end() && it->is_boolean() ? it->get<bool>() : def;
}

int Settings::GetInt(const std::string& key, int def)
{
    auto it = _Values().find(key);
    // A number written as 3.0 is stored as floating point and gives the default here, while
    // GetDouble accepts both 3 and 3.0.
    return it != _Values().end() && it->is_number_integer() ? it->get<int>() : def;
}

double Settings::GetDouble(const std::string& key, double def)
{
    auto it = _Values().find(key);
    return it != _Values().end() && it->is_number() ? it->get<double>() : def;
}

} // namespace Engine
