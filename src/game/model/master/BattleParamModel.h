#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/core/util/EnumNames.h"
#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// The battle parameters of one character (keyed by the character id).
class BattleParamModel final : public Framework::Dao::Model::ModelBase {
public:
    enum class Attribute { Sord = 0, Arms = 1, Fire = 2, Ice = 3 };
    static constexpr auto AttributeNames = Framework::Core::EnumNames<Attribute>::Of(CUBERUN_ENUM_NAME(Attribute, Sord),
        CUBERUN_ENUM_NAME(Attribute, Arms), CUBERUN_ENUM_NAME(Attribute, Fire), CUBERUN_ENUM_NAME(Attribute, Ice));
    enum class AttackType { Phys = 0, Magic = 1 };
    static constexpr auto AttackTypeNames = Framework::Core::EnumNames<AttackType>::Of(
        CUBERUN_ENUM_NAME(AttackType, Phys), CUBERUN_ENUM_NAME(AttackType, Magic));

    BattleParamModel() = default;
    explicit BattleParamModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string attribute;
    std::string attackType;
    int hp = 0;
    int attack = 0;
    int attackLength = 0;
    int attackInterval = 0;
    int physDefence = 0;
    int magicDefence = 0;

    /// `attribute` parsed (case-sensitive); throws std::invalid_argument for
    /// a text that names no member.
    Attribute GetAttribute() const;
    /// `attackType` parsed (case-sensitive); throws std::invalid_argument for
    /// a text that names no member.
    AttackType GetAttackType() const;
    /// `magicDefence` against magic, `physDefence` otherwise.
    int Defeince(AttackType type) const;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<BattleParamModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
