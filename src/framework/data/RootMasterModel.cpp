/*
 * Binds the JSON members of a root table entry to its fields through one list shared by all
 * records.
 */
#include "framework/data/RootMasterModel.h"

namespace Client::Framework::Dao::Model {

const ModelBase::FieldList& RootMasterModel::_Fields() const
{
    static const FieldList fields = {
        _Bind("masterName", &RootMasterModel::masterName),
        _Bind("version", &RootMasterModel::version),
    };
    return fields;
}

} // namespace Client::Framework::Dao::Model
