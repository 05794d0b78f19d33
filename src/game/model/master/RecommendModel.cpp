/*
 * Maps the field names of a recommended application to the members that hold them.
 */
#include "game/model/master/RecommendModel.h"

namespace Client::Game::Model::Master {

const Framework::Dao::Model::ModelBase::FieldList& RecommendModel::_Fields() const
{
    // The strings must match the data's spelling, underscores included; the compiler checks only
    // the member pointers.
    static const FieldList fields = {
        _Bind("bundle_id", &RecommendModel::bundle_id),
        _Bind("ios_url", &RecommendModel::ios_url),
        _Bind("android_url", &RecommendModel::android_url),
        _Bind("text", &RecommendModel::text),
        _Bind("image_url", &RecommendModel::image_url),
        _Bind("lot", &RecommendModel::lot),
    };
    return fields;
}

} // namespace Client::Game::Model::Master
