#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/TiledCellModel.h"

namespace Client::Game::Model::Master {

/// The cell definitions by tile id.
class TiledCellMaster final : public Framework::Dao::Master::MasterBase<TiledCellModel> {
public:
    using MasterBase::MasterBase;

    /// The first record whose `id` equals `tiledId`, or null.
    const TiledCellModel* Get(int tiledId) const;
};

} // namespace Client::Game::Model::Master
