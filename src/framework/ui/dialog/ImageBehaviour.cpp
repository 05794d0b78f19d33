/*
 * Gives an interface element access to the image on its own object and swaps the sprite shown
 * there, either directly or by sheet and sprite name through the resource manager.
 */
#include "framework/ui/dialog/ImageBehaviour.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/resources/ResourceManager.h"

namespace Client::Framework {

Engine::Image* ImageBehaviour::cachedImage()
{
    // A failed lookup is not remembered: while the object has no image, each call searches again,
    // so one added later is found.
    if (!_image) {
        _image = cachedGameObject().GetComponent<Engine::Image>();
    }
    return _image.Get();
}

void ImageBehaviour::SetImage(std::shared_ptr<const Engine::Sprite> sprite)
{
    if (Engine::Image* image = cachedImage()) {
        image->sprite = std::move(sprite);
    }
}

void ImageBehaviour::CreateImage(const std::string& sprite_sheet, const std::string& sprite_name)
{
    std::shared_ptr<Engine::Sprite> sprite = ResourceManager::Instance().GetSprite(sprite_sheet, sprite_name);
    if (!sprite) {
        Engine::Log::Warning("SpriteSheet[" + sprite_sheet + "]もしくはその中の[" + sprite_name + "]がありません");
        return;
    }
    SetImage(std::move(sprite));
}

} // namespace Client::Framework
