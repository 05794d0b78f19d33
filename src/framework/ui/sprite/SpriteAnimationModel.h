#pragma once

#include <string>
#include <vector>

namespace Client::Framework {

/// One flip-book motion: sprite names shown at a fixed interval, with a
/// mirroring flag per frame.
struct SpriteAnimationModel final {
    enum class PlayType { Once = 0, Loop = 1, Return = 2 };

    SpriteAnimationModel() = default;
    /// The same flags for every frame.
    SpriteAnimationModel(std::string key, float interval, PlayType playType, bool flipX, bool flipY,
        std::vector<std::string> spriteNames);
    SpriteAnimationModel(std::string key, float interval, PlayType playType, std::vector<std::string> spriteNameList,
        std::vector<bool> flipXList, std::vector<bool> flipYList);

    std::string key;
    /// Seconds per frame.
    float interval = 0.1f;
    PlayType playType = PlayType::Once;
    std::vector<std::string> spriteNameList;
    std::vector<bool> flipXList;
    std::vector<bool> flipYList;

    int frameCount() const { return static_cast<int>(spriteNameList.size()); }
    /// The flags of a frame; false where the lists are shorter.
    bool FlipX(int frame) const;
    bool FlipY(int frame) const;
};

} // namespace Client::Framework
