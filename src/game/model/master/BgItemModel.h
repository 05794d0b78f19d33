#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One background design of the collection screen and its price in collection points.
class BgItemModel final : public Framework::Dao::Model::ModelBase {
public:
    BgItemModel() = default;
    explicit BgItemModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string spriteSheetName;
    std::string color;
    std::string name;
    int cost = 0;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<BgItemModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
