#pragma once

#include "framework/data/MasterBase.h"
#include "framework/data/RootMasterModel.h"

namespace Client::Framework::Dao::Master {

/// The root table: every master table with its version, in load order.
class RootMaster final : public MasterBase<Model::RootMasterModel> {
public:
    using MasterBase::MasterBase;
};

} // namespace Client::Framework::Dao::Master
