/*
 * Gives access to script rows by position instead of by a search.
 */
#include "game/model/master/ScriptCommandMaster.h"

namespace Client::Game::Model::Master {

const ScriptCommandModel* ScriptCommandMaster::Get(int index) const
{
    const auto& rows = _AllList();
    // With 3 rows, 0 to 2 pass and 3 throws; an empty table rejects every index.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        throw std::out_of_range(
            "script row " + std::to_string(index) + " is outside the table of " + std::to_string(rows.size()));
    }
    return rows[static_cast<std::size_t>(index)].get();
}

} // namespace Client::Game::Model::Master
