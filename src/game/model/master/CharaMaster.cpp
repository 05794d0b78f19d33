/*
 * Looks up a character by its inherited `id`, scanning from the front and stopping at the first
 * match.
 */
#include "game/model/master/CharaMaster.h"

namespace Client::Game::Model::Master {

const CharaModel* CharaMaster::Get(int charaId) const
{
    for (const auto& record : _AllList()) {
        if (record->id == charaId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
