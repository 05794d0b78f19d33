#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Client::Framework::Core {

/// A calendar date and wall-clock time to the second, with what it is
/// relative to: the device's local time zone, UTC, or unspecified (parsed
/// texts), which conversions treat as local.
struct DateTime final {
    enum class Kind { Unspecified, Local, Utc };
    enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    Kind kind = Kind::Unspecified;

    /// The day of the week of the date.
    DayOfWeek dayOfWeek() const;
    /// Whether the fields name a real date and time (31 April does not).
    bool IsValid() const;

    /// Compares the wall-clock fields only, whatever the kinds, the way
    /// period texts are compared with the clock.
    std::strong_ordering operator<=>(const DateTime& other) const;
    bool operator==(const DateTime& other) const { return (*this <=> other) == 0; }

    /// Reads "yyyy/MM/dd", "yyyy-MM-dd", either followed by " HH:mm" or
    /// " HH:mm:ss" (or "T" instead of the space); month, day and hour may
    /// have one digit. Anything else, or a date that does not exist, is none.
    static std::optional<DateTime> Parse(std::string_view text);

    /// The English day name ("Sunday" ... "Saturday").
    static std::string_view DayName(DayOfWeek day);
    /// The day of an English day name, matched exactly (case-sensitive).
    static std::optional<DayOfWeek> ParseDayName(std::string_view name);
};

} // namespace Client::Framework::Core
