/*
 * Binds the item columns and parses the type text on request.
 */
#include "game/model/master/ItemModel.h"

#include "game/model/master/MasterText.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& ItemModel::_Fields() const
{
    // `type` is bound as a string, so the enum is reached through GetItemType, which parses again
    // at each call.
    static const FieldList fields = {
        _Bind("type", &ItemModel::type),
        _Bind("name", &ItemModel::name),
        _Bind("comment", &ItemModel::comment),
        _Bind("thumbnail", &ItemModel::thumbnail),
    };
    return fields;
}

ItemModel::ItemType ItemModel::GetItemType() const
{
    return MasterText::ParseEnum(ItemTypeNames, type, "ItemType");
}

} // namespace Client::Game::Model::Master
