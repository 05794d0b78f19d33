/*
 * Chooses a record's text column from a platform language name and lists the field names its
 * columns are bound to.
 */
#include "framework/data/LocalizationModel.h"

namespace Client::Framework::Localizations {

const std::string& LocalizationModel::Get(std::string_view language) const
{
    if (language == "Japanese") {
        return jp;
    }
    if (language == "Korean") {
        return kr;
    }
    if (language == "Chinese" || language == "ChineseSimplified") {
        return cn;
    }
    if (language == "ChineseTraditional") {
        return tw;
    }
    // Names without a column of their own, such as "French" or "Unknown", end here too.
    return en;
}

const Dao::Model::ModelBase::FieldList& LocalizationModel::_Fields() const
{
    // Built on the first call and shared by every record, since the bindings are made from member
    // pointers, not from one object's addresses.
    static const FieldList fields = {
        _Bind("key", &LocalizationModel::key),
        _Bind("jp", &LocalizationModel::jp),
        _Bind("en", &LocalizationModel::en),
        _Bind("kr", &LocalizationModel::kr),
        _Bind("cn", &LocalizationModel::cn),
        _Bind("tw", &LocalizationModel::tw),
    };
    return fields;
}

} // namespace Client::Framework::Localizations
