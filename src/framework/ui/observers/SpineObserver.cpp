/*
 * Records sprites per slot and the requested animation, without playing anything itself.
 */
#include "framework/ui/observers/SpineObserver.h"

#include "engine/core/Log.h"

namespace Client::Framework {

void SpineObserver::ReplaceSprite(const std::string& slot, std::shared_ptr<const Engine::Sprite> sprite)
{
    Engine::Log::Assert(sprite != nullptr, "Spriteがnullです");
    // Returns after the assert so that no null sprite enters the map.
    if (!sprite) {
        return;
    }
    attachSpriteList[slot] = std::move(sprite);
    _UpdateAttachSprite();
}

void SpineObserver::Play(const std::string& animationTag, bool loopAnimation, Engine::Callback<void()> onCompleted)
{
    currentAnimation = animationTag;
    loop = loopAnimation;
    // An empty callback leaves the earlier one in place for the new animation.
    if (!onCompleted.empty()) {
        onAnimationCompleted = std::move(onCompleted);
    }
}

} // namespace Client::Framework
