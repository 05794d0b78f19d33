/*
 * Finds a character's battle parameters by a linear scan; the pointer handed out still belongs to
 * the table's record.
 */
#include "game/model/master/BattleParamMaster.h"

namespace Client::Game::Model::Master {

const BattleParamModel* BattleParamMaster::Get(int charaId) const
{
    for (const auto& record : _AllList()) {
        if (record->id == charaId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
