#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/CharaModel.h"

namespace Client::Game::Model::Master {

/// The characters.
class CharaMaster final : public Framework::Dao::Master::MasterBase<CharaModel> {
public:
    using MasterBase::MasterBase;

    /// The first record whose `id` equals `charaId`, or null.
    const CharaModel* Get(int charaId) const;
};

} // namespace Client::Game::Model::Master
