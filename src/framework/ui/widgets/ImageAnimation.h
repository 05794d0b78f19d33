#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "framework/ui/dialog/ImageBehaviour.h"
#include "framework/ui/sprite/SpriteAnimationModel.h"

namespace Client::Framework {

/// A sprite-sequence animation of an interface image, stepped by its owner
/// with the frame time.
class ImageAnimation : public ImageBehaviour {
public:
    ImageAnimation() = default;
    ~ImageAnimation() override = default;

    std::string currentMotionKey;
    /// Time gathered on the current frame.
    float interval = 0.0f;
    int currentIncrement = 1;
    int currentFrame = 0;
    std::map<std::string, SpriteAnimationModel> animationDict;
    std::string spriteSheetFile;

    void SetSpriteSheetFile(const std::string& file);
    /// Registers `motion` only when `key` is new.
    void SetAnimation(const std::string& key, const SpriteAnimationModel& motion);
    /// Starts a registered motion with frames from frame 0.
    void Play(const std::string& key);
    /// As `Play(key)`; the callbacks are not used.
    void Play(const std::string& key, const Engine::Callback<void(const std::string&)>& keyFrame,
        const Engine::Callback<void()>& completed);
    /// One step of `spf` seconds.
    void OnUpdate(float spf);
    /// The motion playing, or null.
    const SpriteAnimationModel* currentAnimationModel() const;

private:
    void _ShowFrame();

    const SpriteAnimationModel* current = nullptr;
};

} // namespace Client::Framework
