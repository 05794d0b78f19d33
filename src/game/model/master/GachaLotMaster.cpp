/*
 * Collects the prizes of one gacha by scanning the whole table.
 */
#include "game/model/master/GachaLotMaster.h"

namespace Client::Game::Model::Master {

std::vector<const GachaLotModel*> GachaLotMaster::GetList(int gachaId) const
{
    // Holds borrowed pointers to the table's records; an unknown gachaId leaves it empty, which is
    // not an error.
    std::vector<const GachaLotModel*> found;
    for (const auto& record : _AllList()) {
        if (record->gachaId == gachaId) {
            found.push_back(record.get());
        }
    }
    return found;
}

} // namespace Client::Game::Model::Master
