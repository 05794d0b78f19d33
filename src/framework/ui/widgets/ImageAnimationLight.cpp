/*
 * Flips through a list of sprites on an image. Start finds the image and may call Play, which
 * rewinds and shows frame 0; Update then advances by one sprite whenever the interval has passed.
 */
#include "framework/ui/widgets/ImageAnimationLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Client::Framework {

void ImageAnimationLight::Start()
{
    if (!targetImage) {
        targetImage = gameObject().GetComponent<Engine::Image>();
    }
    if (autoAnimation) {
        Play();
    }
}

void ImageAnimationLight::Play()
{
    playing = true;
    time = 0.0f;
    currentFrame = 0;
    _Show();
}

void ImageAnimationLight::Stop()
{
    playing = false;
}

void ImageAnimationLight::Update()
{
    if (!playing || spriteList.empty()) {
        return;
    }
    time += Engine::Time::deltaTime();
    if (time < interval) {
        return;
    }
    time = 0.0f;
    currentFrame += 1;
    if (currentFrame >= static_cast<int>(spriteList.size())) {
        if (!loop) {
            // Back onto the last sprite, which is already on the image, so no redraw is needed.
            currentFrame = static_cast<int>(spriteList.size()) - 1;
            playing = false;
            return;
        }
        currentFrame = 0;
    }
    _Show();
}

void ImageAnimationLight::_Show()
{
    if (!targetImage) {
        targetImage = gameObject().GetComponent<Engine::Image>();
    }
    // The index check matters for an empty list, since Play shows frame 0 without testing the
    // size.
    if (Engine::Image* image = targetImage.Get(); image && currentFrame < static_cast<int>(spriteList.size())) {
        image->sprite = spriteList[static_cast<std::size_t>(currentFrame)];
    }
}

} // namespace Client::Framework
