/*
 * Holds one object definition with its level, three integer parameters and sprite name, starting
 * from zeros and empty text.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// The object definition of one tile id of the stage maps.
class TiledObjectModel final : public Framework::Dao::Model::ModelBase {
public:
    TiledObjectModel() = default;
    // Marked explicit so that a Dictionary never turns into a record by implicit conversion.
    explicit TiledObjectModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int evolutionId = 0;
    int blocktype = 0;
    int level = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    std::string spriteName;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<TiledObjectModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
