/*
 * Maps the fields of an object definition to members.
 */
#include "game/model/master/TiledObjectModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& TiledObjectModel::_Fields() const
{
    // The name "blocktype" is all lower case, unlike its neighbours; the string and the member are
    // spelt alike, so rename them with care.
    static const FieldList fields = {
        _Bind("evolutionId", &TiledObjectModel::evolutionId),
        _Bind("blocktype", &TiledObjectModel::blocktype),
        _Bind("level", &TiledObjectModel::level),
        _Bind("param1", &TiledObjectModel::param1),
        _Bind("param2", &TiledObjectModel::param2),
        _Bind("param3", &TiledObjectModel::param3),
        _Bind("spriteName", &TiledObjectModel::spriteName),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
