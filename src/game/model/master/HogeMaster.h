#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/HogeModel.h"

namespace Client::Game::Model::Master {

/// A second test table.
class HogeMaster final : public Framework::Dao::Master::MasterBase<HogeModel> {
public:
    using MasterBase::MasterBase;
};

} // namespace Client::Game::Model::Master
