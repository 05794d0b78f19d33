/*
 * Maps the fields of a drop definition to members, seven integers and a sprite name.
 */
#include "game/model/master/TiledDropsModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& TiledDropsModel::_Fields() const
{
    // Shared by every instance after the first call; each string must match the field name in the
    // data, which the compiler cannot check.
    static const FieldList fields = {
        _Bind("color", &TiledDropsModel::color),
        _Bind("ability", &TiledDropsModel::ability),
        _Bind("moveType", &TiledDropsModel::moveType),
        _Bind("destructType", &TiledDropsModel::destructType),
        _Bind("slidable", &TiledDropsModel::slidable),
        _Bind("evolutionId", &TiledDropsModel::evolutionId),
        _Bind("param", &TiledDropsModel::param),
        _Bind("spriteName", &TiledDropsModel::spriteName),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
