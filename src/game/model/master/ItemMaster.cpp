/*
 * Looks up an item by `id`; callers must handle null for an id that is not listed.
 */
#include "game/model/master/ItemMaster.h"

namespace Client::Game::Model::Master {

const ItemModel* ItemMaster::Get(int itemId) const
{
    for (const auto& record : _AllList()) {
        if (record->id == itemId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
