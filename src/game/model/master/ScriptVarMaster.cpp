/*
 * Lists and looks up scenario variables by key.
 */
#include "game/model/master/ScriptVarMaster.h"

namespace Client::Game::Model::Master {

// Returns copies of the keys; duplicates are kept, although Get only ever reaches the first record
// of a key.
std::vector<std::string> ScriptVarMaster::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& record : _AllList()) {
        keys.push_back(record->key);
    }
    return keys;
}

const ScriptVarModel* ScriptVarMaster::Get(const std::string& key) const
{
    for (const auto& record : _AllList()) {
        if (record->key == key) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace Client::Game::Model::Master
