#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/RecommendModel.h"

namespace Client::Game::Model::Master {

/// The recommended applications.
class RecommendMaster final : public Framework::Dao::Master::MasterBase<RecommendModel> {
public:
    using MasterBase::MasterBase;
};

} // namespace Client::Game::Model::Master
