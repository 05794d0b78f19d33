#pragma once

#include <string>
#include <vector>

#include "framework/data/MasterBase.h"
#include "game/model/master/TalkModel.h"

namespace Client::Game::Model::Master {

/// The talk lines.
class TalkMaster final : public Framework::Dao::Master::MasterBase<TalkModel> {
public:
    using MasterBase::MasterBase;

    /// Every record of `state` and, unless `sub_state` is -1, of that
    /// `sub_state`, in file order.
    std::vector<const TalkModel*> Where(const std::string& state, int sub_state = -1) const;
};

} // namespace Client::Game::Model::Master
