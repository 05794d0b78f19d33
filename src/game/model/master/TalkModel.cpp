/*
 * Maps the fields of a talk line to members.
 */
#include "game/model/master/TalkModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& TalkModel::_Fields() const
{
    // One list serves all instances; it is built on first use.
    static const FieldList fields = {
        _Bind("state", &TalkModel::state),
        _Bind("sub_state", &TalkModel::sub_state),
        _Bind("lot", &TalkModel::lot),
        _Bind("talk", &TalkModel::talk),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
