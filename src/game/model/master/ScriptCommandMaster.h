#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/ScriptCommandModel.h"

namespace Client::Game::Model::Master {

/// The scenario program, in file order.
class ScriptCommandMaster final : public Framework::Dao::Master::MasterBase<ScriptCommandModel> {
public:
    using MasterBase::MasterBase;

    /// The row at 0-based position `index` in file order (the script id),
    /// whatever its `id`. Throws std::out_of_range outside the table.
    const ScriptCommandModel* Get(int index) const;
};

} // namespace Client::Game::Model::Master
