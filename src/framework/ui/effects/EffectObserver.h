#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/ui/sprite/SpriteAnimation.h"

namespace Client::Framework {

/// A sprite flip-book effect that plays in one of four directions.
class EffectObserver final : public Engine::Component {
public:
    enum class FlipType { SpriteAnimation = 0, SpriteFlipAnimation = 1, SpriteDirAnimation = 2 };
    using Callback = Engine::Callback<void()>;

    std::string key;

    /// Registers the effect's `Once` motions: frames `spriteFormatName`
    /// with "{0}" = 0 .. count - 1, mirrored by `type`.
    void CreateSpriteAnimation(const std::string& key, float interval, const std::string& spriteSheetName,
        const std::string& spriteFormatName, int count, FlipType type);
    /// Plays `key` + "U", "R", "D", "L" for `dir` 0..3, `key` alone
    /// otherwise; without `onFinished` the sprite object hides at the end.
    void Play(int dir, Callback onFinished = nullptr);
    /// Steps the animation by the frame time.
    void OnUpdate();

    /// The object's sprite animation, looked up once (added when missing).
    SpriteAnimation& spriteAnimation();

private:
    Engine::Ref<SpriteAnimation> _spriteAnimation;
};

} // namespace Client::Framework
