/*
 * Maps the columns of a script row to members, all of them strings.
 */
#include "game/model/master/ScriptCommandModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& ScriptCommandModel::_Fields() const
{
    // The arguments are bound as text whatever the command, so turning one into a number is left
    // to the code that reads the row.
    static const FieldList fields = {
        _Bind("command", &ScriptCommandModel::command),
        _Bind("arg1", &ScriptCommandModel::arg1),
        _Bind("arg2", &ScriptCommandModel::arg2),
        _Bind("arg3", &ScriptCommandModel::arg3),
        _Bind("arg4", &ScriptCommandModel::arg4),
        _Bind("arg5", &ScriptCommandModel::arg5),
        _Bind("arg6", &ScriptCommandModel::arg6),
        _Bind("text", &ScriptCommandModel::text),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
