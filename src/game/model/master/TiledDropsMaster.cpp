/*
 * Looks up drop definitions by tile id through a cache, or by color and ability through a scan.
 */
#include "game/model/master/TiledDropsMaster.h"

namespace Client::Game::Model::Master {

const TiledDropsModel* TiledDropsMaster::Get(int tiledId) const
{
    if (const auto cached = dropsDict.find(tiledId); cached != dropsDict.end()) {
        return cached->second;
    }
    const TiledDropsModel* found = nullptr;
    for (const auto& record : _AllList()) {
        if (record->id == tiledId) {
            found = record.get();
            break;
        }
    }
    // A miss is stored as null, which is why the lookup above tests for end() and not for a null
    // pointer.
    dropsDict.emplace(tiledId, found);
    return found;
}

int TiledDropsMaster::GetTiledIdByColorAndAbility(int color, int ability) const
{
    for (const auto& record : _AllList()) {
        if (record->color == color && record->ability == ability) {
            return record->id;
        }
    }
    return -1;
}

} // namespace Client::Game::Model::Master
