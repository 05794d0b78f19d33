/*
 * Holds one item record together with the table of names its type text may take. Loading fills the
 * raw text; GetItemType compares it with the names when asked.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/core/util/EnumNames.h"
#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One item: gems, coins, abilities, characters, equipment.
class ItemModel final : public Framework::Dao::Model::ModelBase {
public:
    enum class ItemType { Gem = 0, Coin = 1, StartAbility = 2, Ability = 3, Chara = 4, Equipment = 5 };
    // Parsing goes through this table, so a new ItemType needs an entry here as well as in the
    // enum.
    static constexpr auto ItemTypeNames
        = Framework::Core::EnumNames<ItemType>::Of(CUBERUN_ENUM_NAME(ItemType, Gem), CUBERUN_ENUM_NAME(ItemType, Coin),
            CUBERUN_ENUM_NAME(ItemType, StartAbility), CUBERUN_ENUM_NAME(ItemType, Ability),
            CUBERUN_ENUM_NAME(ItemType, Chara), CUBERUN_ENUM_NAME(ItemType, Equipment));

    ItemModel() = default;
    // Explicit, so a dictionary does not turn into an item unnoticed.
    explicit ItemModel(const Dictionary& dictionary) { Initialize(dictionary); }

    // Empty after default construction, and an empty text names no member, so GetItemType throws
    // until this is set.
    std::string type;
    std::string name;
    std::string comment;
    std::string thumbnail;

    /// `type` parsed (case-sensitive); throws std::invalid_argument for
    /// a text that names no member.
    ItemType GetItemType() const;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<ItemModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
