/*
 * Binds the equipment columns and decodes the text ones on request. Effects, slots and sprites are
 * each packed into one text with ";" between the pieces; the getters split them anew at each call
 * and return fresh vectors, so callers that need them often should keep the result.
 */
#include "game/model/master/EquipmentModel.h"

#include "game/model/master/MasterText.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& EquipmentModel::_Fields() const
{
    static const FieldList fields = {
        _Bind("itemId", &EquipmentModel::itemId),
        _Bind("equipmentType", &EquipmentModel::equipmentType),
        _Bind("rarity", &EquipmentModel::rarity),
        _Bind("color", &EquipmentModel::color),
        _Bind("effectType", &EquipmentModel::effectType),
        _Bind("effectMinValue", &EquipmentModel::effectMinValue),
        _Bind("effectMaxValue", &EquipmentModel::effectMaxValue),
        _Bind("attachSlot", &EquipmentModel::attachSlot),
        _Bind("spriteName", &EquipmentModel::spriteName),
    };
    return fields;
}

EquipmentModel::EquipmentType EquipmentModel::GetEquipmentType() const
{
    return MasterText::ParseEnum(EquipmentTypeNames, equipmentType, "EquipmentType");
}

std::vector<EquipmentModel::EffectType> EquipmentModel::GetEffectType() const
{
    std::vector<EffectType> types;
    // "Life;Move" gives {Life, Move}. An empty text still yields one empty piece, which names no
    // member and makes ParseEnum throw; "None" is the text for no effect.
    for (const std::string& piece : MasterText::Split(effectType, ';')) {
        types.push_back(MasterText::ParseEnum(EffectTypeNames, piece, "EffectType"));
    }
    return types;
}

std::vector<std::string> EquipmentModel::GetAttachSlot() const
{
    return MasterText::Split(attachSlot, ';');
}

std::vector<std::string> EquipmentModel::GetSpriteName() const
{
    // Slot i belongs to sprite i, but the lengths are not compared here, so check both before
    // indexing.
    return MasterText::Split(spriteName, ';');
}

} // namespace Client::Game::Model::Master
