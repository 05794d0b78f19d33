#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/GachaModel.h"

namespace Client::Game::Model::Master {

/// The gachas.
class GachaMaster final : public Framework::Dao::Master::MasterBase<GachaModel> {
public:
    using MasterBase::MasterBase;

    /// The first record whose `gachaId` equals `gachaId`, or null.
    const GachaModel* Get(int gachaId) const;
    /// Every gacha open now by the corrected clock, in file order (sorting
    /// by `dispOrder` is the caller's).
    std::vector<const GachaModel*> GetOpenGachaList() const;
};

} // namespace Client::Game::Model::Master
