/*
 * Holds one row of the prize table; several rows share a gachaId, and GachaLotMaster gathers them
 * into one list.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One prize of a gacha with its drawing weight.
class GachaLotModel final : public Framework::Dao::Model::ModelBase {
public:
    GachaLotModel() = default;
    // Initialize can reach this class's _Fields from here because the call is made in the body of
    // the final class's own constructor.
    explicit GachaLotModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int gachaId = 0;
    int itemId = 0;
    int lot = 0;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<GachaLotModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
