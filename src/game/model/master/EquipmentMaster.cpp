/*
 * Finds the wearable data of an item, treating item 0 as nothing worn or known.
 */
#include "game/model/master/EquipmentMaster.h"

namespace Client::Game::Model::Master {

const EquipmentModel* EquipmentMaster::Get(int itemId) const
{
    // Returns before the scan, so a record whose itemId was left at its default 0 is never
    // matched.
    if (itemId == 0) {
        return nullptr;
    }
    for (const auto& record : _AllList()) {
        if (record->itemId == itemId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
