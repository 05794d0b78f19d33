#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/LoginBonusModel.h"

namespace Client::Game::Model::Master {

/// The days of every login bonus campaign.
class LoginBonusMaster final : public Framework::Dao::Master::MasterBase<LoginBonusModel> {
public:
    using MasterBase::MasterBase;

    /// Every record whose `bonusId` equals `bonusId`, in file order.
    std::vector<const LoginBonusModel*> GetList(int bonusId) const;
    /// The first record matching both `bonusId` and `day`, or null.
    const LoginBonusModel* Get(int bonusId, int day) const;
};

} // namespace Client::Game::Model::Master
