/*
 * Answers login bonus lookups by scanning the table's records from the front; callers get pointers
 * to records the table holds, not copies.
 */
#include "game/model/master/LoginBonusMaster.h"

namespace Client::Game::Model::Master {

std::vector<const LoginBonusModel*> LoginBonusMaster::GetList(int bonusId) const
{
    std::vector<const LoginBonusModel*> found;
    for (const auto& record : _AllList()) {
        if (record->bonusId == bonusId) {
            found.push_back(record.get());
        }
    }
    return found;
}

// The day is matched exactly, so a day without a row gives null.
const LoginBonusModel* LoginBonusMaster::Get(int bonusId, int day) const
{
    for (const auto& record : _AllList()) {
        if (record->bonusId == bonusId && record->day == day) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
