/*
 * Binds the columns of a background design to the members that hold them; the inherited `id` is
 * not among them.
 */
#include "game/model/master/BgItemModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& BgItemModel::_Fields() const
{
    // Function-local static: the list is built once, and the returned reference stays valid
    // between calls.
    static const FieldList fields = {
        _Bind("spriteSheetName", &BgItemModel::spriteSheetName),
        _Bind("color", &BgItemModel::color),
        _Bind("name", &BgItemModel::name),
        _Bind("cost", &BgItemModel::cost),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
