/*
 * Finds a cell definition by comparing the inherited record id with the tile id.
 */
#include "game/model/master/TiledCellMaster.h"

namespace Client::Game::Model::Master {

const TiledCellModel* TiledCellMaster::Get(int tiledId) const
{
    for (const auto& record : _AllList()) {
        if (record->id == tiledId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
