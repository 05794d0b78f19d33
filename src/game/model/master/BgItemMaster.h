#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/BgItemModel.h"

namespace Client::Game::Model::Master {

/// The background designs.
class BgItemMaster final : public Framework::Dao::Master::MasterBase<BgItemModel> {
public:
    using MasterBase::MasterBase;

    /// The first record whose `id` equals `itemId`, or null.
    const BgItemModel* Get(int itemId) const;
};

} // namespace Client::Game::Model::Master
