/*
 * Binds the fields of a shop offer and turns its shop type text into an enumerator.
 */
#include "game/model/master/ShopModel.h"

#include "game/model/master/MasterText.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& ShopModel::_Fields() const
{
    static const FieldList fields = {
        _Bind("shopType", &ShopModel::shopType),
        _Bind("productId", &ShopModel::productId),
        _Bind("gem", &ShopModel::gem),
        _Bind("coin", &ShopModel::coin),
        _Bind("count", &ShopModel::count),
        _Bind("dayOfWeek", &ShopModel::dayOfWeek),
    };
    return fields;
}

// Parsed anew on each call, so a bad name throws here, when asked for, not when the field is
// filled.
ShopModel::ShopType ShopModel::GetShopType() const
{
    return MasterText::ParseEnum(ShopTypeNames, shopType, "ShopType");
}

} // namespace Client::Game::Model::Master
