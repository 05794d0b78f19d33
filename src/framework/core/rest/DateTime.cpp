/*
 * Parses, validates and orders calendar date-times and translates day names. Parse moves a single
 * cursor through the text with ReadNumber and ReadChar, checks only the shape on the way and
 * leaves the ranges to IsValid at the end.
 */
#include "framework/core/rest/DateTime.h"

#include <array>
#include <chrono>
#include <tuple>

namespace Client::Framework::Core {

namespace {

// The order must match DayOfWeek, because DayName and ParseDayName cast between index and
// enumerator.
constexpr std::array<std::string_view, 7> DayNames
    = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Reads 1 to `maxDigits` decimal digits at `at`.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, std::size_t minDigits, std::size_t maxDigits)
{
    int value = 0;
    std::size_t digits = 0;
    while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    // The cursor has already passed the digits read when this fails, so a caller cannot retry from
    // the old place; Parse gives up instead.
    if (digits < minDigits) {
        return std::nullopt;
    }
    return value;
}

// The cursor moves only on a match, which lets Parse try ' ' and then 'T' at the same place.
bool ReadChar(std::string_view text, std::size_t& at, char expected)
{
    if (at < text.size() && text[at] == expected) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

DateTime::DayOfWeek DateTime::dayOfWeek() const
{
    // Needs a month from 1 to 12. The date becomes a count of days since 1970/01/01, and
    // c_encoding numbers the weekday from Sunday as 0: that first day gives 4, Thursday.
    const std::chrono::sys_days date{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month))
        / std::chrono::day(static_cast<unsigned>(day))};
    return static_cast<DayOfWeek>(std::chrono::weekday(date).c_encoding());
}

bool DateTime::IsValid() const
{
    // Negative values must be turned away before the casts to unsigned below. date.ok() then
    // catches days the month lacks, such as 2023/02/29.
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    return date.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::strong_ordering DateTime::operator<=>(const DateTime& other) const
{
    // The first differing field decides, so the order must run from year to second: 2024/01/31
    // 23:59:59 is less than 2024/02/01 00:00:00 by its month.
    return std::tie(year, month, day, hour, minute, second)
        <=> std::tie(other.year, other.month, other.day, other.hour, other.minute, other.second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    // Master data is hand-edited: surrounding blanks are not an error.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }

    DateTime result;
    std::size_t at = 0;
    const auto year = ReadNumber(text, at, 4, 4);
    if (!year || at >= text.size() || (text[at] != '/' && text[at] != '-')) {
        return std::nullopt;
    }
    // Kept so that the second separator has to be the same: "2024/03-05" is refused.
    const char separator = text[at++];
    const auto month = ReadNumber(text, at, 1, 2);
    if (!month || !ReadChar(text, at, separator)) {
        return std::nullopt;
    }
    const auto day = ReadNumber(text, at, 1, 2);
    if (!day) {
        return std::nullopt;
    }
    result.year = *year;
    result.month = *month;
    result.day = *day;

    // A date alone keeps the default 00:00:00, so as the end of a period it means the very start
    // of that day.
    if (at < text.size()) {
        if (!ReadChar(text, at, ' ') && !ReadChar(text, at, 'T')) {
            return std::nullopt;
        }
        const auto hour = ReadNumber(text, at, 1, 2);
        if (!hour || !ReadChar(text, at, ':')) {
            return std::nullopt;
        }
        const auto minute = ReadNumber(text, at, 2, 2);
        if (!minute) {
            return std::nullopt;
        }
        result.hour = *hour;
        result.minute = *minute;
        if (ReadChar(text, at, ':')) {
            const auto second = ReadNumber(text, at, 2, 2);
            if (!second) {
                return std::nullopt;
            }
            result.second = *second;
        }
    }
    // Leftover text is refused: in "2024/03/05 10:301" the minute takes "30" and the final "1"
    // remains.
    if (at != text.size() || !result.IsValid()) {
        return std::nullopt;
    }
    return result;
}

std::string_view DateTime::DayName(DayOfWeek day)
{
    // `at` throws std::out_of_range for a value outside the enumeration.
    return DayNames.at(static_cast<std::size_t>(day));
}

std::optional<DateTime::DayOfWeek> DateTime::ParseDayName(std::string_view name)
{
    for (std::size_t i = 0; i < DayNames.size(); ++i) {
        if (DayNames[i] == name) {
            return static_cast<DayOfWeek>(i);
        }
    }
    return std::nullopt;
}

} // namespace Client::Framework::Core
