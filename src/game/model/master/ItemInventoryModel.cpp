/*
 * Creates inbox entries stamped with the present time and works out when they end. The creation
 * time is kept as text, so every end date is computed by parsing that text back and adding whole
 * days. NowText and ToText produce the form that GetCreatedAt must be able to read.
 */
#include "game/model/master/ItemInventoryModel.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "framework/core/format/StringFormat.h"
#include "framework/core/rest/DateTimeEx.h"
#include "framework/core/util/Utility.h"

namespace Client::Game::Model {

using Framework::Core::DateTime;

ItemInventoryModel::ItemInventoryModel()
    : createdAt(NowText())
{
}

ItemInventoryModel::ItemInventoryModel(int itemIdValue, int countValue, std::string commentText, int periodDays)
    : itemId(itemIdValue)
    , count(countValue)
    , comment(std::move(commentText))
    , createdAt(NowText())
    , periodDay(periodDays)
{
}

DateTime ItemInventoryModel::GetCreatedAt() const
{
    const auto parsed = DateTime::Parse(createdAt);
    if (!parsed) {
        throw std::invalid_argument("createdAt [" + createdAt + "] is not a date-time");
    }
    return *parsed;
}

DateTime ItemInventoryModel::GetEndedAt() const
{
    // Checked before parsing, so an unlimited entry gets its far-off end even when createdAt is
    // unreadable.
    if (periodDay == 0) {
        return DateTime{2038, 1, 1, 0, 0, 0, DateTime::Kind::Unspecified};
    }
    DateTime ended = GetCreatedAt();
    using namespace std::chrono;
    // Day arithmetic goes through a day count, which handles month ends and leap years: 2024/02/28
    // plus 3 days is 2024/03/02.
    const sys_days start = year_month_day{
        year{ended.year}, month{static_cast<unsigned>(ended.month)}, day{static_cast<unsigned>(ended.day)}};
    const year_month_day moved{start + days{periodDay}};
    // Only the date is replaced; the time of day stays that of the creation.
    ended.year = static_cast<int>(moved.year());
    ended.month = static_cast<int>(static_cast<unsigned>(moved.month()));
    ended.day = static_cast<int>(static_cast<unsigned>(moved.day()));
    return ended;
}

std::string ItemInventoryModel::ToString() const
{
    return Framework::Core::StringFormat::Format("itemId[{0}] count[{1}] comment[{2}] createdAt[{3}] periodDay[{4}]",
        itemId, count, comment, createdAt, periodDay);
}

std::string ItemInventoryModel::NowText()
{
    return ToText(Framework::Core::DateTimeEx::FromUnixTime(Framework::Core::Utility::GetUnixTime()));
}

std::string ItemInventoryModel::ToText(const DateTime& dateTime)
{
    char text[40];
    // The hour has no leading zero, as in "2024/03/05 9:07:02", so these texts do not sort in time
    // order within a day; parse them to compare.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %d:%02d:%02d", dateTime.year, dateTime.month, dateTime.day,
        dateTime.hour, dateTime.minute, dateTime.second);
    return text;
}

} // namespace Client::Game::Model
