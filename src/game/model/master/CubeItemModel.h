#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One cube design of the collection screen and its price in collection points.
class CubeItemModel final : public Framework::Dao::Model::ModelBase {
public:
    CubeItemModel() = default;
    explicit CubeItemModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string spriteSheetName;
    std::string color;
    std::string name;
    int cost = 0;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<CubeItemModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
