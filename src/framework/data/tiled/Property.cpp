/*
 * Stores properties as text and converts them each time a typed getter is called. The getters look
 * the key up through Find; the numeric ones then pass the text to ParseWhole and, if it does not
 * parse, log the key and text and fall back to the caller's default. An absent key gives the
 * default without a log line.
 */
#include "framework/data/tiled/Property.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "framework/data/tiled/TiledLog.h"

namespace Client::Framework::Tiled {

namespace {

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// from_chars refuses a leading '+', which hand-written property texts use.
std::string_view SkipPlus(std::string_view text)
{
    // "+5" becomes "5", while "+-5" keeps its plus so that from_chars refuses it instead of
    // reading -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

template <typename T> bool ParseWhole(std::string_view text, T& out)
{
    // Trimming comes first so that " +5" still shows its plus at the front.
    text = SkipPlus(Trim(text));
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Trailing characters count as failure: "12px" puts 12 in out but returns false, so callers
    // must check the result.
    return error == std::errc() && end == text.data() + text.size();
}

void ReportBadText(const std::string& key, const std::string& text, const char* kind)
{
    TiledLog::Write(TiledLog::Level::Error, "Property[" + key + "] value [" + text + "] is not " + kind);
}

} // namespace

std::string Property::GetString(const std::string& key, const std::string& defaultValue) const
{
    const std::string* text = Find(key);
    return text != nullptr ? *text : defaultValue;
}

int Property::GetInt(const std::string& key, int defaultValue) const
{
    const std::string* text = Find(key);
    if (text == nullptr) {
        return defaultValue;
    }
    int value = 0;
    if (!ParseWhole(*text, value)) {
        ReportBadText(key, *text, "a decimal int");
        return defaultValue;
    }
    return value;
}

float Property::GetFloat(const std::string& key, float defaultValue) const
{
    const std::string* text = Find(key);
    if (text == nullptr) {
        return defaultValue;
    }
    float value = 0.0f;
    if (!ParseWhole(*text, value)) {
        ReportBadText(key, *text, "a number");
        return defaultValue;
    }
    return value;
}

bool Property::GetBool(const std::string& key, bool defaultValue) const
{
    const std::string* text = Find(key);
    return text != nullptr ? *text == "1" : defaultValue;
}

// The pointer leads into the map: a later Set on the same key changes the text behind it.
const std::string* Property::Find(const std::string& key) const
{
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void Property::Set(const std::string& key, std::string value)
{
    // A second Set with the same key replaces the earlier text.
    values[key] = std::move(value);
}

} // namespace Client::Framework::Tiled
