#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/util/EnumNames.h"
#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One gacha: its price, texts, screen templates, featured items and period.
class GachaModel final : public Framework::Dao::Model::ModelBase {
public:
    enum class GachaType { Coin = 0, Gem = 1 };
    static constexpr auto GachaTypeNames = Framework::Core::EnumNames<GachaType>::Of(
        CUBERUN_ENUM_NAME(GachaType, Coin), CUBERUN_ENUM_NAME(GachaType, Gem));

    GachaModel() = default;
    explicit GachaModel(const Dictionary& dictionary) { Initialize(dictionary); }

    int gachaId = 0;
    std::string gachaType;
    int dispOrder = 0;
    int cost = 0;
    std::string name;
    std::string comment;
    std::string bannerTemplateName;
    std::string pageTemplateName;
    std::string displayItemId;
    std::string openAt;
    std::string closeAt;

    /// `gachaType` parsed (case-sensitive); throws std::invalid_argument for
    /// a text that names no member.
    GachaType GetType() const;
    /// The featured item ids; none for an empty `displayItemId`. Throws
    /// std::invalid_argument on a piece that is not an integer.
    std::vector<int> GetDisplayItemIdList() const;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<GachaModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
