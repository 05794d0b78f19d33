/*
 * Holds a small test record with one float and one bool, loaded by the same route as the real
 * tables.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// A record of the second test table.
class HogeModel final : public Framework::Dao::Model::ModelBase {
public:
    HogeModel() = default;
    explicit HogeModel(const Dictionary& dictionary) { Initialize(dictionary); }

    float Param = 0.0f;
    bool Value = false;

    // Returns a separate object that the caller owns, typed as the base class.
    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<HogeModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
