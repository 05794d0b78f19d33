/*
 * Finds an object definition by tile id, scanning from the front; an unknown id gives null.
 */
#include "game/model/master/TiledObjectMaster.h"

namespace Client::Game::Model::Master {

const TiledObjectModel* TiledObjectMaster::Get(int tiledId) const
{
    for (const auto& record : _AllList()) {
        if (record->id == tiledId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
