/*
 * Binds the two test columns, whose names are capitalised like the members.
 */
#include "game/model/master/HogeModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& HogeModel::_Fields() const
{
    // Covers a float and a bool, the two non-integer number types among these models.
    static const FieldList fields = {
        _Bind("Param", &HogeModel::Param),
        _Bind("Value", &HogeModel::Value),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
