#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/TiledObjectModel.h"

namespace Client::Game::Model::Master {

/// The object definitions by tile id.
class TiledObjectMaster final : public Framework::Dao::Master::MasterBase<TiledObjectModel> {
public:
    using MasterBase::MasterBase;

    /// The first record whose `id` equals `tiledId`, or null.
    const TiledObjectModel* Get(int tiledId) const;
};

} // namespace Client::Game::Model::Master
