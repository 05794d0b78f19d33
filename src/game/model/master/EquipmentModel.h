#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/util/EnumNames.h"
#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// A wearable item: a hat or a neck item with its effects and sprites.
class EquipmentModel final : public Framework::Dao::Model::ModelBase {
public:
    enum class EquipmentType { Hat = 0, Neck = 1 };
    static constexpr auto EquipmentTypeNames = Framework::Core::EnumNames<EquipmentType>::Of(
        CUBERUN_ENUM_NAME(EquipmentType, Hat), CUBERUN_ENUM_NAME(EquipmentType, Neck));
    enum class EffectType {
        None = 0,
        Life = 1,
        Move = 2,
        Rainbow = 3,
        BonusPoint = 4,
        Appear = 5,
        Point = 6,
        Stripe = 7,
        Around = 8,
        Diamond = 9,
        Num = 10
    };
    static constexpr auto EffectTypeNames = Framework::Core::EnumNames<EffectType>::Of(
        CUBERUN_ENUM_NAME(EffectType, None), CUBERUN_ENUM_NAME(EffectType, Life), CUBERUN_ENUM_NAME(EffectType, Move),
        CUBERUN_ENUM_NAME(EffectType, Rainbow), CUBERUN_ENUM_NAME(EffectType, BonusPoint),
        CUBERUN_ENUM_NAME(EffectType, Appear), CUBERUN_ENUM_NAME(EffectType, Point),
        CUBERUN_ENUM_NAME(EffectType, Stripe), CUBERUN_ENUM_NAME(EffectType, Around),
        CUBERUN_ENUM_NAME(EffectType, Diamond), CUBERUN_ENUM_NAME(EffectType, Num));

    EquipmentModel() = default;
    explicit EquipmentModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int itemId = 0;
    std::string equipmentType;
    int rarity = 0;
    std::string color;
    std::string effectType;
    int effectMinValue = 0;
    int effectMaxValue = 0;
    std::string attachSlot;
    std::string spriteName;

    /// `equipmentType` parsed (case-sensitive); throws std::invalid_argument for
    /// a text that names no member.
    EquipmentType GetEquipmentType() const;
    static constexpr int MinLevel = 1;
    static constexpr int MaxLevel = 10;

    /// Each ";"-piece of `effectType` parsed, in order.
    std::vector<EffectType> GetEffectType() const;
    /// The ";"-pieces of `attachSlot`; an empty field gives one empty piece.
    std::vector<std::string> GetAttachSlot() const;
    /// The ";"-pieces of `spriteName`, parallel to `GetAttachSlot`.
    std::vector<std::string> GetSpriteName() const;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<EquipmentModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
