#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "framework/core/GameSingleton.h"
#include "framework/core/rest/DateTime.h"

namespace Client::Framework::Core {

/// The clock corrected by a public time service, for daily and period
/// checks a player must not cheat by moving the device clock.
///
/// It keeps the offset between the device clock and the service, measured
/// at `Initialize` and again whenever the application comes back from the
/// background, and applies it to every reading in between.
class DateTimeEx final : public GameSingleton<DateTimeEx> {
public:
    /// The time service's answer; only `st` is used, its fraction dropped.
    struct TimeClass {
        std::string id;
        double it = 0.0;
        double st = 0.0;
        int leap = 0;
        int next = 0;
        int step = 0;
    };

    using GameSingleton<DateTimeEx>::Initialize;

    /// Settings key of the time service's address.
    static constexpr std::string_view TimeURLSetting = "TimeURL";
    /// The culture of `NowString`.
    static constexpr std::string_view cultureInfo = "ja-JP";
    static constexpr DateTime UNIX_EPOCH{1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc};

    /// The last whole Unix second reported by the service; 0 until a request
    /// has completed.
    static inline std::int64_t serverUnixTime = 0;
    /// Server time minus device time, in seconds.
    static inline std::int64_t diffUnixTime = 0;
    /// A fixed time for testing; used when greater than 0.
    static inline std::int64_t debugUnixTime = 0;

    /// The time service's address (a setting).
    static std::string TimeURL();

    /// Asks the service for the time, then measures the offset to the
    /// device clock and calls `onCompleted`.
    void Initialize(Engine::Callback<void()> onCompleted);
    /// Asks the service for the time. On a good answer `serverUnixTime`
    /// becomes its whole seconds; when no request has ever succeeded it
    /// becomes the device time. Then `onCompleted`.
    void GetServerTime(Engine::Callback<void()> onCompleted);
    /// On the return from the background: synchronises again.
    void OnApplicationPause(bool paused) override;
    bool IsOpen(std::string_view openAt, std::string_view closeAt);

    /// The corrected local date-time (or the debug time when one is set).
    static DateTime Now();
    /// `Now` as "yyyy/MM/dd".
    static std::string Today();
    static DateTime::DayOfWeek DayOfWeek();
    /// Whether today is the day of that English name ("Sunday" ...
    /// "Saturday", case-sensitive); any other text is an error and false.
    static bool IsDayOfWeek(std::string_view dayString);
    static bool IsDayOfWeek(DateTime::DayOfWeek day);
    /// `Now` in the general form of the culture "ja-JP":
    /// "yyyy/MM/dd H:mm:ss".
    static std::string NowString();
    /// Whole seconds from `UNIX_EPOCH` to `dateTime`; local and unspecified
    /// times are converted from the device's time zone first.
    static std::int64_t ToUnixTime(const DateTime& dateTime);
    /// The local date-time of a Unix second.
    static DateTime FromUnixTime(std::int64_t unixTime);
    /// The device's current Unix second.
    static std::int64_t GetUnixTime();
    static void SetDebugDateTime(const DateTime& dateTime);

    /// Forgets the server time, the offset and the debug time (a fresh
    /// process, for tests).
    static void ResetForTests();

private:
    /// `GetServerTime`, telling whether the service answered.
    void _RequestServerTime(Engine::Callback<void(bool)> onCompleted);
    static void _UpdateDiff();
    static DateTime _Now(bool warn);
    static void _WarnIfUnsynchronised();
};

} // namespace Client::Framework::Core
