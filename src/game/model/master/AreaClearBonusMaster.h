#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/AreaClearBonusModel.h"

namespace Client::Game::Model::Master {

/// The area-clear bonuses.
class AreaClearBonusMaster final : public Framework::Dao::Master::MasterBase<AreaClearBonusModel> {
public:
    using MasterBase::MasterBase;

    /// The first record matching both `areaId` and `level`, or null.
    const AreaClearBonusModel* Get(int areaId, int level) const;
};

} // namespace Client::Game::Model::Master
