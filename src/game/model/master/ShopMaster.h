#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/ShopModel.h"

namespace Client::Game::Model::Master {

/// The offers of both shops.
class ShopMaster final : public Framework::Dao::Master::MasterBase<ShopModel> {
public:
    using MasterBase::MasterBase;

    /// The first record whose `id` equals `shopId`, or null.
    const ShopModel* Get(int shopId) const;
};

} // namespace Client::Game::Model::Master
