/*
 * Finds a bonus by scanning the records in order; the returned pointer is borrowed, as the list
 * keeps ownership.
 */
#include "game/model/master/AreaClearBonusMaster.h"

namespace Client::Game::Model::Master {

const AreaClearBonusModel* AreaClearBonusMaster::Get(int areaId, int level) const
{
    for (const auto& record : _AllList()) {
        if (record->areaId == areaId && record->level == level) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
