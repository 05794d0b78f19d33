#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/EquipmentModel.h"

namespace Client::Game::Model::Master {

/// Every wearable item.
class EquipmentMaster final : public Framework::Dao::Master::MasterBase<EquipmentModel> {
public:
    using MasterBase::MasterBase;

    /// The equipment of an item (matched on `itemId`, not `id`); null for item 0.
    const EquipmentModel* Get(int itemId) const;
};

} // namespace Client::Game::Model::Master
