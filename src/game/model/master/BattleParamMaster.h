#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/BattleParamModel.h"

namespace Client::Game::Model::Master {

/// The battle parameters of the characters.
class BattleParamMaster final : public Framework::Dao::Master::MasterBase<BattleParamModel> {
public:
    using MasterBase::MasterBase;

    /// The first record whose `id` equals `charaId`, or null.
    const BattleParamModel* Get(int charaId) const;
};

} // namespace Client::Game::Model::Master
