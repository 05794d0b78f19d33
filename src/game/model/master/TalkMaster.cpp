/*
 * Filters the talk lines by state and sub-state.
 */
#include "game/model/master/TalkMaster.h"

namespace Client::Game::Model::Master {

std::vector<const TalkModel*> TalkMaster::Where(const std::string& state, int sub_state) const
{
    std::vector<const TalkModel*> found;
    for (const auto& record : _AllList()) {
        // Since -1 matches any sub-state, rows stored with -1 cannot be asked for on their own.
        if (record->state == state && (sub_state == -1 || record->sub_state == sub_state)) {
            found.push_back(record.get());
        }
    }
    return found;
}

} // namespace Client::Game::Model::Master
