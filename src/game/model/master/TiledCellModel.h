#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// The cell definition of one tile id of the stage maps.
class TiledCellModel final : public Framework::Dao::Model::ModelBase {
public:
    TiledCellModel() = default;
    explicit TiledCellModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int cellType = 0;
    int movable = 0;
    int param = 0;
    std::string spriteName;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<TiledCellModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
