/*
 * Maps the fields of a cell definition to members.
 */
#include "game/model/master/TiledCellModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& TiledCellModel::_Fields() const
{
    // The tile id is not bound here; TiledCellMaster matches on the inherited id instead.
    static const FieldList fields = {
        _Bind("cellType", &TiledCellModel::cellType),
        _Bind("movable", &TiledCellModel::movable),
        _Bind("param", &TiledCellModel::param),
        _Bind("spriteName", &TiledCellModel::spriteName),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
