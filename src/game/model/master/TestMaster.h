#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/TestModel.h"

namespace Client::Game::Model::Master {

/// A test table.
class TestMaster final : public Framework::Dao::Master::MasterBase<TestModel> {
public:
    using MasterBase::MasterBase;
};

} // namespace Client::Game::Model::Master
