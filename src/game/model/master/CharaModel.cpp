/*
 * Maps the character columns to members of the same names, which is how a dictionary reaches a
 * CharaModel.
 */
#include "game/model/master/CharaModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& CharaModel::_Fields() const
{
    // A member added to the class needs its own entry here to be reachable by column name.
    static const FieldList fields = {
        _Bind("name", &CharaModel::name),
        _Bind("rank", &CharaModel::rank),
        _Bind("charaType", &CharaModel::charaType),
        _Bind("spriteName", &CharaModel::spriteName),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
