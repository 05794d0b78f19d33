#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/ScriptVarModel.h"

namespace Client::Game::Model::Master {

/// The scenario variables.
class ScriptVarMaster final : public Framework::Dao::Master::MasterBase<ScriptVarModel> {
public:
    using MasterBase::MasterBase;

    /// The keys of all records, in file order.
    std::vector<std::string> Keys() const;
    /// The first record with that key, or null.
    const ScriptVarModel* Get(const std::string& key) const;
};

} // namespace Client::Game::Model::Master
