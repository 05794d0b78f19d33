#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/core/util/EnumNames.h"
#include "framework/data/ModelBase.h"

namespace Client::Game::Model::Master {

/// One offer of the gem or coin shop.
class ShopModel final : public Framework::Dao::Model::ModelBase {
public:
    enum class ShopType { GemShop = 0, CoinShop = 1 };
    static constexpr auto ShopTypeNames = Framework::Core::EnumNames<ShopType>::Of(
        CUBERUN_ENUM_NAME(ShopType, GemShop), CUBERUN_ENUM_NAME(ShopType, CoinShop));

    ShopModel() = default;
    explicit ShopModel(const Dictionary& dictionary) { Initialize(dictionary); }

    std::string shopType;
    int productId = 0;
    int gem = 0;
    int coin = 0;
    int count = 0;
    std::string dayOfWeek;

    /// `shopType` parsed (case-sensitive); throws std::invalid_argument for
    /// a text that names no member.
    ShopType GetShopType() const;

    std::unique_ptr<ModelBase> Clone() const override { return _CloneAs<ShopModel>(); }

protected:
    const FieldList& _Fields() const override;
};

} // namespace Client::Game::Model::Master
