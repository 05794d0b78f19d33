/*
 * Keeps a clock corrected to the server's and answers calendar questions from it. A request stores
 * the server's seconds in serverUnixTime, _UpdateDiff turns them into an offset from the device
 * clock, and _Now adds that offset to each later reading. The offset is measured in Initialize and
 * again when the application resumes. Current-time queries pass through _Now, so a debug time
 * replaces the clock for them all. A serverUnixTime of zero means that no request has finished
 * yet.
 */
#include "framework/core/rest/DateTimeEx.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/core/rest/Restful.h"
#include "framework/core/util/Utility.h"

namespace Client::Framework::Core {

namespace {

// The pattern may use fewer values than are passed, as Today's does; printf functions ignore
// surplus arguments.
std::string Format(const char* pattern, const DateTime& t)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

} // namespace

std::string DateTimeEx::TimeURL()
{
    return Engine::Settings::GetString(std::string(TimeURLSetting));
}

void DateTimeEx::Initialize(Engine::Callback<void()> onCompleted)
{
    GetServerTime(Engine::Bind(this, [onCompleted = std::move(onCompleted)] {
        // The offset is set before the callback runs, so the callback already sees the corrected
        // time.
        _UpdateDiff();
        onCompleted();
    }));
}

void DateTimeEx::GetServerTime(Engine::Callback<void()> onCompleted)
{
    // Drops the answered flag: the caller learns that the request ended, not whether the server
    // replied.
    _RequestServerTime({this, [onCompleted = std::move(onCompleted)](bool) { onCompleted(); }});
}

void DateTimeEx::_RequestServerTime(Engine::Callback<void(bool)> onCompleted)
{
    Restful::Instance().GET(
        TimeURL(), Engine::Bind(this, [onCompleted = std::move(onCompleted)](const Engine::WebRequest& response) {
            bool answered = false;
            if (response.isDone() && response.error().empty()) {
                // With exceptions turned off, malformed text gives a discarded value, which fails
                // the is_object test below.
                const nlohmann::json json = nlohmann::json::parse(response.text(), nullptr, false);
                // `contains` has to come first, since operator[] on a const json must not be given
                // a missing key.
                if (json.is_object() && json.contains("st") && json["st"].is_number()) {
                    TimeClass answer;
                    answer.st = json["st"].get<double>();
                    // Out-of-range numbers would not convert; no real clock is
                    // before 1970 or a million years ahead.
                    if (std::isfinite(answer.st) && answer.st > 0.0 && answer.st < 3.0e13) {
                        // The cast drops the fraction: 1700000000.75 is stored as 1700000000.
                        serverUnixTime = static_cast<std::int64_t>(answer.st);
                        answered = true;
                    }
                }
            }
            // With no server time so far, the device's own time stands in, which makes the offset
            // about zero and ends the unsynchronised warnings. A server time from an earlier
            // request is kept.
            if (serverUnixTime == 0) {
                serverUnixTime = GetUnixTime();
            }
            onCompleted(answered);
        }));
}

void DateTimeEx::OnApplicationPause(bool paused)
{
    if (paused) {
        return;
    }
    _RequestServerTime(Engine::Bind(this, [](bool answered) {
        // Without an answer the last server time would be taken as the time
        // now and pull the corrected clock back by the time spent away; the
        // offset measured last time is the better guess.
        if (answered) {
            _UpdateDiff();
        }
    }));
}

void DateTimeEx::_UpdateDiff()
{
    // Has to follow the answer at once, as the device clock runs on while serverUnixTime stands
    // still. Server 1700000100 against device 1700000000 gives 100, which _Now adds.
    diffUnixTime = serverUnixTime - GetUnixTime();
    Engine::Log::Debug("サーバーとは" + std::to_string(diffUnixTime) + "秒ずれています");
}

bool DateTimeEx::IsOpen(std::string_view openAt, std::string_view closeAt)
{
    const std::optional<DateTime> open = DateTime::Parse(openAt);
    const std::optional<DateTime> close = DateTime::Parse(closeAt);
    if (!open || !close) {
        Engine::Log::Error("IsOpen: the period \"" + std::string(openAt) + "\" - \"" + std::string(closeAt)
            + "\" is not a pair of date-times");
        return false;
    }
    const DateTime now = Now();
    // Both ends belong to the period. The comparison ignores kinds, so the texts are read as local
    // wall-clock time; an opening after the closing is never open.
    return *open <= now && now <= *close;
}

void DateTimeEx::_WarnIfUnsynchronised()
{
    if (serverUnixTime == 0) {
        Engine::Log::Warning("サーバーに正式な時間を問い合わせる前に時間の取得が行われました");
    }
}

DateTime DateTimeEx::_Now(bool warn)
{
    // The debug time stands still instead of running on, and it skips the warning. Zero or a time
    // before 1970 counts as not set.
    if (debugUnixTime > 0) {
        return FromUnixTime(debugUnixTime);
    }
    if (warn) {
        _WarnIfUnsynchronised();
    }
    return FromUnixTime(GetUnixTime() + diffUnixTime);
}

DateTime DateTimeEx::Now()
{
    return _Now(true);
}

std::string DateTimeEx::Today()
{
    // Warns here and passes false on, so the message comes once, and also while a debug time is
    // set.
    _WarnIfUnsynchronised();
    return Format("%04d/%02d/%02d", _Now(false));
}

DateTime::DayOfWeek DateTimeEx::DayOfWeek()
{
    return Now().dayOfWeek();
}

bool DateTimeEx::IsDayOfWeek(std::string_view dayString)
{
    const std::optional<DateTime::DayOfWeek> day = DateTime::ParseDayName(dayString);
    if (!day) {
        Engine::Log::Error("IsDayOfWeek: \"" + std::string(dayString) + "\" is not a day name");
        return false;
    }
    return IsDayOfWeek(*day);
}

bool DateTimeEx::IsDayOfWeek(DateTime::DayOfWeek day)
{
    return DayOfWeek() == day;
}

std::string DateTimeEx::NowString()
{
    // The hour has no leading zero, unlike the other fields: 2024/03/05 9:07:02.
    return Format("%04d/%02d/%02d %d:%02d:%02d", Now());
}

std::int64_t DateTimeEx::ToUnixTime(const DateTime& dateTime)
{
    // UTC fields need no time zone: 1970/01/02 01:00:00 is 1 * 86400 + 3600 = 90000.
    if (dateTime.kind == DateTime::Kind::Utc) {
        const std::chrono::sys_days date{std::chrono::year(dateTime.year)
            / std::chrono::month(static_cast<unsigned>(dateTime.month))
            / std::chrono::day(static_cast<unsigned>(dateTime.day))};
        return static_cast<std::int64_t>(date.time_since_epoch().count()) * 86400 + dateTime.hour * 3600
            + dateTime.minute * 60 + dateTime.second;
    }
    // std::tm counts years from 1900 and months from 0, so 2024/03 becomes 124 and 2. The -1 in
    // tm_isdst lets mktime work out whether daylight saving time applies. mktime returns -1 for a
    // time it cannot represent.
    std::tm local{};
    local.tm_year = dateTime.year - 1900;
    local.tm_mon = dateTime.month - 1;
    local.tm_mday = dateTime.day;
    local.tm_hour = dateTime.hour;
    local.tm_min = dateTime.minute;
    local.tm_sec = dateTime.second;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

DateTime DateTimeEx::FromUnixTime(std::int64_t unixTime)
{
    const std::time_t seconds = static_cast<std::time_t>(unixTime);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would use a shared static one.
    localtime_r(&seconds, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
        DateTime::Kind::Local};
}

std::int64_t DateTimeEx::GetUnixTime()
{
    return Utility::GetUnixTime();
}

// The kind of `dateTime` matters here: Utc fields are taken as UTC, others as local time. The
// override lasts until it is set again or ResetForTests clears it.
void DateTimeEx::SetDebugDateTime(const DateTime& dateTime)
{
    debugUnixTime = ToUnixTime(dateTime);
}

void DateTimeEx::ResetForTests()
{
    serverUnixTime = 0;
    diffUnixTime = 0;
    debugUnixTime = 0;
}

} // namespace Client::Framework::Core
