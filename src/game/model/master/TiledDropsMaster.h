#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/TiledDropsModel.h"

namespace Client::Game::Model::Master {

/// The drop definitions by tile id.
class TiledDropsMaster final : public Framework::Dao::Master::MasterBase<TiledDropsModel> {
public:
    using MasterBase::MasterBase;

    /// The record of a tile id, or null; every answer (null too) is
    /// remembered so later calls for the id do not scan.
    const TiledDropsModel* Get(int tiledId) const;
    /// The id of the first record with both values, or -1.
    int GetTiledIdByColorAndAbility(int color, int ability) const;

    mutable std::unordered_map<int, const TiledDropsModel*> dropsDict;
};

} // namespace Client::Game::Model::Master
