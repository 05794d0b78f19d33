/*
 * Holds one drop definition; the numeric fields are plain integers, so no range is enforced on
 * them here.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// The drop definition of one tile id of the stage maps.
class TiledDropsModel final : public Framework::Dao::Model::ModelBase {
public:
    TiledDropsModel() = default;
    explicit TiledDropsModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int color = 0;
    int ability = 0;
    int moveType = 0;
    int destructType = 0;
    int slidable = 0;
    int evolutionId = 0;
    int param = 0;
    std::string spriteName;

    // The copy comes back as a base pointer that the caller owns, so code can duplicate a record
    // without knowing its type.
    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<TiledDropsModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
