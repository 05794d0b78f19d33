/*
 * Pairs the field names of a login bonus record with its members.
 */
#include "game/model/master/LoginBonusModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& LoginBonusModel::_Fields() const
{
    // Built on the first call and shared by every instance, so it must describe the class.
    static const FieldList fields = {
        _Bind("bonusId", &LoginBonusModel::bonusId),
        _Bind("day", &LoginBonusModel::day),
        _Bind("productId", &LoginBonusModel::productId),
        _Bind("openAt", &LoginBonusModel::openAt),
        _Bind("closeAt", &LoginBonusModel::closeAt),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
