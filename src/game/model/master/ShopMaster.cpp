/*
 * Finds a shop offer by its id with a linear scan; the first match wins.
 */
#include "game/model/master/ShopMaster.h"

namespace Client::Game::Model::Master {

const ShopModel* ShopMaster::Get(int shopId) const
{
    for (const auto& record : _AllList()) {
        if (record->id == shopId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
