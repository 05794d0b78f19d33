#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/ItemModel.h"

namespace Client::Game::Model::Master {

/// Every item of the game.
class ItemMaster final : public Framework::Dao::Master::MasterBase<ItemModel> {
public:
    using MasterBase::MasterBase;

    /// The first record whose `id` equals `itemId`, or null.
    const ItemModel* Get(int itemId) const;
};

} // namespace Client::Game::Model::Master
