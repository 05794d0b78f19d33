/*
 * Maps the two test fields, an integer and a string, to their members.
 */
#include "game/model/master/TestModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& TestModel::_Fields() const
{
    static const FieldList fields = {
        _Bind("Data1", &TestModel::Data1),
        _Bind("Data2", &TestModel::Data2),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
