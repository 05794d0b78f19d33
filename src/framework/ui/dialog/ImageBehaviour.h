#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/ui/rect/RectTransformBehaviour.h"

namespace Client::Framework {

/// An interface element that owns an image: the base of dialogs and of
/// sprite-sequence images.
class ImageBehaviour : public RectTransformBehaviour {
public:
    ImageBehaviour() = default;
    ImageBehaviour(const ImageBehaviour&) = delete;
    ImageBehaviour& operator=(const ImageBehaviour&) = delete;
    ImageBehaviour(ImageBehaviour&&) = delete;
    ImageBehaviour& operator=(ImageBehaviour&&) = delete;
    ~ImageBehaviour() override = default;

    /// The image of the same object, looked up on first use; null when the
    /// object has none.
    Engine::Image* cachedImage();
    /// Shows `sprite` on the cached image (nothing without an image).
    void SetImage(std::shared_ptr<const Engine::Sprite> sprite);
    /// Shows the sprite `sprite_name` of the loaded sheet `sprite_sheet`;
    /// when either is missing, logs a warning and keeps the current sprite.
    void CreateImage(const std::string& sprite_sheet, const std::string& sprite_name);

private:
    Engine::Ref<Engine::Image> _image;
};

} // namespace Client::Framework
