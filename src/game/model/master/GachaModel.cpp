/*
 * Binds the gacha columns and decodes two of them on request: the type as an enum value and the
 * featured items as a list of integers. The period texts are left as they are for GachaMaster to
 * hand to the clock.
 */
#include "game/model/master/GachaModel.h"

#include "game/model/master/MasterText.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& GachaModel::_Fields() const
{
    static const FieldList fields = {
        _Bind("gachaId", &GachaModel::gachaId),
        _Bind("gachaType", &GachaModel::gachaType),
        _Bind("dispOrder", &GachaModel::dispOrder),
        _Bind("cost", &GachaModel::cost),
        _Bind("name", &GachaModel::name),
        _Bind("comment", &GachaModel::comment),
        _Bind("bannerTemplateName", &GachaModel::bannerTemplateName),
        _Bind("pageTemplateName", &GachaModel::pageTemplateName),
        _Bind("displayItemId", &GachaModel::displayItemId),
        _Bind("openAt", &GachaModel::openAt),
        _Bind("closeAt", &GachaModel::closeAt),
    };
    return fields;
}

GachaModel::GachaType GachaModel::GetType() const
{
    return MasterText::ParseEnum(GachaTypeNames, gachaType, "GachaType");
}

std::vector<int> GachaModel::GetDisplayItemIdList() const
{
    std::vector<int> ids;
    // Needed because splitting an empty text gives one empty piece, which ParseInt would reject
    // with an exception.
    if (displayItemId.empty()) {
        return ids;
    }
    // "101;205" gives {101, 205}; order and duplicates are kept, and one bad piece makes the whole
    // call throw.
    for (const std::string& piece : MasterText::Split(displayItemId, ';')) {
        ids.push_back(MasterText::ParseInt(piece, "displayItemId"));
    }
    return ids;
}

} // namespace Client::Game::Model::Master
