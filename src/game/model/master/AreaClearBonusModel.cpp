/*
 * Ties the column names of an area bonus record to its members so the base class can reach them by
 * name.
 */
#include "game/model/master/AreaClearBonusModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& AreaClearBonusModel::_Fields() const
{
    // Built on the first call and then shared by every instance, so nothing in it may depend on
    // one object.
    static const FieldList fields = {
        _Bind("areaId", &AreaClearBonusModel::areaId),
        _Bind("level", &AreaClearBonusModel::level),
        _Bind("productId", &AreaClearBonusModel::productId),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
