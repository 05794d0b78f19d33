#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "framework/ui/sprite/SpriteAnimationModel.h"
#include "framework/ui/sprite/SpriteBehaviour.h"

namespace Client::Framework {

/// Steps a sprite object through a registered motion: once, in a loop or
/// back and forth, with per-frame mirroring.
///
/// Motions and the sprite-name index are shared by every sprite animation
/// of the process: the first registration of a key wins, and sprite names
/// must be unique across the sheets in use.
class SpriteAnimation : public SpriteBehaviour {
public:
    using Callback = Engine::Callback<void()>;

    SpriteAnimation() = default;
    ~SpriteAnimation() override = default;

    /// Called when a `Once` motion ends.
    Callback onFinished;

    const std::string& currentMotionKey() const { return motionKey; }
    float interval() const { return gathered; }
    int currentIncrement() const { return increment; }
    int currentFrame() const { return frame; }
    bool playing() const { return isPlaying; }
    const SpriteAnimationModel* currentAnimationModel() const { return current; }
    const std::string& spriteSheetFile() const { return sheetFile; }
    Engine::Vector3 baseScale() const { return baseScaleValue; }
    float speedScale() const { return speedScaleValue; }

    /// Takes the sprites of a loaded sheet (nothing when it is current).
    void SetSpriteSheet(const std::string& file);
    using SpriteBehaviour::SetScale;
    /// The scale mirroring starts from, applied at once.
    void SetScale(float scale) override;
    /// Shows a sprite of the current sheet.
    void SetSprite(const std::string& name);
    /// Registers `motion` unless `key` is taken.
    static void SetAnimation(const std::string& key, const SpriteAnimationModel& motion);
    /// Starts a registered motion with frames at `speed`; with `blend` the
    /// frame index carries over when it lies inside the new motion.
    void Play(const std::string& key, float speed = 1.0f, bool blend = false);
    void Stop();
    /// 0 freezes the frame.
    void SetAnimationSpeed(float speed);
    /// One step of `spf` seconds.
    void OnUpdate(float spf);
    void SetFlip(bool flipX, bool flipY);
    /// Empties the shared name index and motion table.
    static void ClearSpriteCache();
    /// The shared motion of `key`, or null.
    static const SpriteAnimationModel* GetAnimation(const std::string& key);

private:
    void _ShowFrame();

    std::string motionKey;
    float gathered = 0.0f;
    int increment = 1;
    int frame = 0;
    bool isPlaying = false;
    const SpriteAnimationModel* current = nullptr;
    std::string sheetFile;
    Engine::Vector3 baseScaleValue{1.0f, 1.0f, 1.0f};
    float speedScaleValue = 1.0f;
    std::vector<std::shared_ptr<Engine::Sprite>> cashedSprites;

    static std::map<std::string, SpriteAnimationModel>& animationDict();
    static std::map<std::string, int>& cachedSpriteHashNames();
};

} // namespace Client::Framework
