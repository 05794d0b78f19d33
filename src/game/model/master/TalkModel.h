#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One talk line with the state it belongs to and its weight.
class TalkModel final : public Framework::Dao::Model::ModelBase {
public:
    TalkModel() = default;
    explicit TalkModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string state;
    int sub_state = 0;
    int lot = 0;
    std::string talk;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<TalkModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
