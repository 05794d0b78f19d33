/*
 * Binds the battle parameter columns and turns the two text columns into enum values on request.
 * The texts stay as loaded and are parsed again at each call, so a bad text surfaces in the
 * getter.
 */
#include "game/model/master/BattleParamModel.h"

#include "game/model/master/MasterText.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& BattleParamModel::_Fields() const
{
    // `id` has no entry because it is inherited, not declared by this class; BattleParamMaster
    // looks records up by it.
    static const FieldList fields = {
        _Bind("attribute", &BattleParamModel::attribute),
        _Bind("attackType", &BattleParamModel::attackType),
        _Bind("hp", &BattleParamModel::hp),
        _Bind("attack", &BattleParamModel::attack),
        _Bind("attackLength", &BattleParamModel::attackLength),
        _Bind("attackInterval", &BattleParamModel::attackInterval),
        _Bind("physDefence", &BattleParamModel::physDefence),
        _Bind("magicDefence", &BattleParamModel::magicDefence),
    };
    return fields;
}

BattleParamModel::Attribute BattleParamModel::GetAttribute() const
{
    return MasterText::ParseEnum(AttributeNames, attribute, "Attribute");
}

BattleParamModel::AttackType BattleParamModel::GetAttackType() const
{
    return MasterText::ParseEnum(AttackTypeNames, attackType, "AttackType");
}

int BattleParamModel::Defeince(AttackType type) const
{
    // Any type but Magic falls to physDefence: with physDefence 30 and magicDefence 12, Phys gives
    // 30 and Magic gives 12.
    return type == AttackType::Magic ? magicDefence : physDefence;
}

} // namespace Client::Game::Model::Master
