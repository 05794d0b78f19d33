/*
 * Builds motion records and answers whether a frame is mirrored. One constructor spreads a single
 * pair of flags over all frames, the other takes a list of flags per axis as given. The lookups
 * check the frame against their own list, so a frame outside it counts as not mirrored.
 */
#include "framework/ui/sprite/SpriteAnimationModel.h"

#include <utility>

namespace Client::Framework {

// spriteNameList is declared before the flag lists and so is initialised first; they must take
// their length from it, as the parameter has been moved from.
SpriteAnimationModel::SpriteAnimationModel(
    std::string key_, float interval_, PlayType playType_, bool flipX, bool flipY, std::vector<std::string> spriteNames)
    : key(std::move(key_))
    , interval(interval_)
    , playType(playType_)
    , spriteNameList(std::move(spriteNames))
    , flipXList(spriteNameList.size(), flipX)
    , flipYList(spriteNameList.size(), flipY)
{
}

SpriteAnimationModel::SpriteAnimationModel(std::string key_, float interval_, PlayType playType_,
    std::vector<std::string> spriteNameList_, std::vector<bool> flipXList_, std::vector<bool> flipYList_)
    : key(std::move(key_))
    , interval(interval_)
    , playType(playType_)
    , spriteNameList(std::move(spriteNameList_))
    , flipXList(std::move(flipXList_))
    , flipYList(std::move(flipYList_))
{
}

bool SpriteAnimationModel::FlipX(int frame) const
{
    return frame >= 0 && frame < static_cast<int>(flipXList.size()) && flipXList[static_cast<std::size_t>(frame)];
}

bool SpriteAnimationModel::FlipY(int frame) const
{
    return frame >= 0 && frame < static_cast<int>(flipYList.size()) && flipYList[static_cast<std::size_t>(frame)];
}

} // namespace Client::Framework
