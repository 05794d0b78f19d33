#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// The product granted for clearing a level of an area.
class AreaClearBonusModel final : public Framework::Dao::Model::ModelBase {
public:
    AreaClearBonusModel() = default;
    explicit AreaClearBonusModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int areaId = 0;
    int level = 0;
    int productId = 0;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<AreaClearBonusModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
