/*
 * Holds one character record as plain values, filled from a dictionary through the field list or
 * left at the defaults.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One character.
class CharaModel final : public Framework::Dao::Model::ModelBase {
public:
    CharaModel() = default;
    // Runs after the default member values are set, so what Initialize stores is not overwritten
    // by them.
    explicit CharaModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string name;
    int rank = 0;
    // Kept as raw text; this class offers no parsed form of it.
    std::string charaType;
    std::string spriteName;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<CharaModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
