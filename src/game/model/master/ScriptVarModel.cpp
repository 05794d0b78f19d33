/*
 * Maps the fields of a variable declaration to members.
 */
#include "game/model/master/ScriptVarModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& ScriptVarModel::_Fields() const
{
    // The value stays text here, whatever type says.
    static const FieldList fields = {
        _Bind("key", &ScriptVarModel::key),
        _Bind("type", &ScriptVarModel::type),
        _Bind("value", &ScriptVarModel::value),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
