#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/CubeItemModel.h"

namespace Client::Game::Model::Master {

/// The cube designs.
class CubeItemMaster final : public Framework::Dao::Master::MasterBase<CubeItemModel> {
public:
    using MasterBase::MasterBase;

    /// The first record whose `id` equals `itemId`, or null.
    const CubeItemModel* Get(int itemId) const;
};

} // namespace Client::Game::Model::Master
