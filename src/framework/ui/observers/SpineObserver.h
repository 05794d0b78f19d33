#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/resources/Sprite.h"
#include "framework/core/SystemBehaviour.h"

namespace Engine {
class MeshRenderer;
}

namespace Client::Framework {

/// The dressing side of a skeletal-animation character: the skin, the
/// sprites attached to named slots and the end callback. This build has no
/// skeletal runtime, so it records them for a binding to apply; the speed
/// and the applying operations have no effect.
class SpineObserver final : public SystemBehaviour {
public:
    Engine::MeshRenderer* _meshRenderer = nullptr;
    Engine::Callback<void()> onAnimationCompleted;
    std::string currentSkinName;
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> attachSpriteList;
    std::string currentAnimation;
    bool loop = false;

    /// Records the sprite for the slot (a later call replaces it); a missing
    /// sprite is asserted and not recorded.
    void ReplaceSprite(const std::string& slot, std::shared_ptr<const Engine::Sprite> sprite);
    void SetSkin(const std::string& skinName) { currentSkinName = skinName; }
    /// Keeps `onCompleted` when one is given.
    void Play(const std::string& animationTag, bool loopAnimation, Engine::Callback<void()> onCompleted = {});
    void SetAnimationSpeed(float /*speed*/) { }

private:
    void _UpdateSkin() { }
    void _UpdateAttachSprite() { }
};

} // namespace Client::Framework
