/*
 * Looks up a cube design by `id` in list order; the caller gets a borrowed pointer and must not
 * delete it.
 */
#include "game/model/master/CubeItemMaster.h"

namespace Client::Game::Model::Master {

const CubeItemModel* CubeItemMaster::Get(int itemId) const
{
    for (const auto& record : _AllList()) {
        if (record->id == itemId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
