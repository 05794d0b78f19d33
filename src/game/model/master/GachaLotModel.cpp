/*
 * Binds the columns of a gacha prize row, linking a gacha to an item and its weight.
 */
#include "game/model/master/GachaLotModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& GachaLotModel::_Fields() const
{
    // Each name must match its column in the source data.
    static const FieldList fields = {
        _Bind("gachaId", &GachaLotModel::gachaId),
        _Bind("itemId", &GachaLotModel::itemId),
        _Bind("lot", &GachaLotModel::lot),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
