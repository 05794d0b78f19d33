/*
 * Maps the field names of a product row to its members; the inherited id is not listed here.
 */
#include "game/model/master/ProductModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& ProductModel::_Fields() const
{
    // A new member needs an entry here as well, since a member left out is unknown to this list.
    static const FieldList fields = {
        _Bind("productId", &ProductModel::productId),
        _Bind("itemId", &ProductModel::itemId),
        _Bind("count", &ProductModel::count),
        _Bind("gemCost", &ProductModel::gemCost),
        _Bind("coinCost", &ProductModel::coinCost),
        _Bind("name", &ProductModel::name),
        _Bind("comment", &ProductModel::comment),
        _Bind("thumbnail", &ProductModel::thumbnail),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
