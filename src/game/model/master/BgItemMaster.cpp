/*
 * Looks up a background design by `id` with a linear scan, so the earliest of duplicate ids wins.
 */
#include "game/model/master/BgItemMaster.h"

namespace Client::Game::Model::Master {

const BgItemModel* BgItemMaster::Get(int itemId) const
{
    for (const auto& record : _AllList()) {
        if (record->id == itemId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
