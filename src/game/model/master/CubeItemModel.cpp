/*
 * Binds the columns of a cube design; the column names and members match those of BgItemModel, but
 * the two types are unrelated.
 */
#include "game/model/master/CubeItemModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& CubeItemModel::_Fields() const
{
    // The member pointers name CubeItemModel, so this list cannot serve another model type.
    static const FieldList fields = {
        _Bind("spriteSheetName", &CubeItemModel::spriteSheetName),
        _Bind("color", &CubeItemModel::color),
        _Bind("name", &CubeItemModel::name),
        _Bind("cost", &CubeItemModel::cost),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
