/*
 * Stores motions by key and looks them up; replacing a key assigns in place, so a pointer from
 * GetModel then sees the new motion.
 */
#include "framework/ui/sprite/SpriteAnimationMaster.h"

namespace Client::Framework {

void SpriteAnimationMaster::AddModel(const std::string& key, const SpriteAnimationModel& model)
{
    modelList.insert_or_assign(key, model);
}

const SpriteAnimationModel* SpriteAnimationMaster::GetModel(const std::string& key) const
{
    const auto found = modelList.find(key);
    return found == modelList.end() ? nullptr : &found->second;
}

} // namespace Client::Framework
