#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

namespace Client::Framework {

/// A flip-book of sprites on an image, stepped every frame by itself.
class ImageAnimationLight final : public Engine::Component {
public:
    /// Null: the object's own image.
    Engine::Ref<Engine::Image> targetImage;
    std::vector<std::shared_ptr<const Engine::Sprite>> spriteList;
    /// Seconds per frame.
    float interval = 0.1f;
    bool loop = true;
    /// Starts playing by itself.
    bool autoAnimation = true;
    float time = 0.0f;
    bool playing = false;
    int currentFrame = 0;

    void Play();
    void Stop();

    void Start() override;
    void Update() override;

private:
    void _Show();
};

} // namespace Client::Framework
