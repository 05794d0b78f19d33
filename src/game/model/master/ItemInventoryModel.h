#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/rest/DateTime.h"

namespace Client::Game::Model {

/// One entry of the item inbox, stored in the preference store as JSON with
/// the members "itemId", "count", "comment", "createdAt", "periodDay".
class ItemInventoryModel final {
public:
    /// An entry created now.
    ItemInventoryModel();
    /// An entry of `count` of an item, created now, valid for `periodDay`
    /// days (0: unlimited).
    ItemInventoryModel(int itemId, int count, std::string comment, int periodDay);

    int itemId = 0;
    int count = 0;
    std::string comment;
    /// The device's local time of creation, "yyyy/MM/dd H:mm:ss".
    std::string createdAt;
    int periodDay = 0;

    /// `createdAt` read back; throws std::invalid_argument when it is not a
    /// date-time text.
    Framework::Core::DateTime GetCreatedAt() const;
    /// 2038-01-01 00:00 for an unlimited entry, else the creation time plus
    /// `periodDay` days.
    Framework::Core::DateTime GetEndedAt() const;
    /// "itemId[..] count[..] comment[..] createdAt[..] periodDay[..]".
    std::string ToString() const;

    /// The local time now in the form of `createdAt`.
    static std::string NowText();
    /// A date-time in the form of `createdAt`.
    static std::string ToText(const Framework::Core::DateTime& dateTime);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(ItemInventoryModel, itemId, count, comment, createdAt, periodDay)
};

} // namespace Client::Game::Model
