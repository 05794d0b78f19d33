#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/GachaLotModel.h"

namespace Client::Game::Model::Master {

/// The prizes of every gacha.
class GachaLotMaster final : public Framework::Dao::Master::MasterBase<GachaLotModel> {
public:
    using MasterBase::MasterBase;

    /// Every record whose `gachaId` equals `gachaId`, in file order.
    std::vector<const GachaLotModel*> GetList(int gachaId) const;
};

} // namespace Client::Game::Model::Master
