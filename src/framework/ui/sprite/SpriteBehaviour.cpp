/*
 * Shows a sprite through the object's renderer and sets the object's transform and colour.
 * CreateSprite finds a sprite by sheet and name and hands it to UpdateSprite, which
 * SpriteAnimation also calls for its frames. Without a renderer nothing is drawn, but the colour
 * is still stored.
 */
#include "framework/ui/sprite/SpriteBehaviour.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/resources/ResourceManager.h"

namespace Client::Framework {

Engine::SpriteRenderer* SpriteBehaviour::renderer()
{
    // The lookup repeats on each call until it succeeds, so a renderer added later is still picked
    // up.
    if (!_rendrer) {
        _rendrer = cachedGameObject().GetComponent<Engine::SpriteRenderer>();
    }
    return _rendrer.Get();
}

void SpriteBehaviour::CreateSprite(const std::string& sprite_sheet, const std::string& sprite_name)
{
    std::shared_ptr<Engine::Sprite> sprite = ResourceManager::Instance().GetSprite(sprite_sheet, sprite_name);
    if (!sprite) {
        Engine::Log::Warning("SpriteSheet[" + sprite_sheet + "]もしくはその中の[" + sprite_name + "]がありません");
        return;
    }
    UpdateSprite(std::move(sprite));
}

void SpriteBehaviour::UpdateSprite(std::shared_ptr<const Engine::Sprite> sprite)
{
    if (Engine::SpriteRenderer* drawn = renderer()) {
        drawn->sprite = std::move(sprite);
        // Written with each sprite, so a colour set before there was a renderer takes effect here.
        drawn->color = color;
    }
}

void SpriteBehaviour::SetPosition(const Engine::Vector3& pos)
{
    cachedTransform().localPosition = pos;
}

Engine::Vector3 SpriteBehaviour::GetPosition()
{
    return cachedTransform().localPosition;
}

void SpriteBehaviour::SetScale(float x, float y)
{
    cachedTransform().localScale = Engine::Vector3(x, y, 1.0f);
}

void SpriteBehaviour::SetActive(bool sw)
{
    SystemBehaviour::SetActive(sw);
}

void SpriteBehaviour::SetColor(Engine::Color col)
{
    color = col;
    if (Engine::SpriteRenderer* drawn = renderer()) {
        drawn->color = col;
    }
}

void SpriteBehaviour::SelfDestroy()
{
    cachedGameObject().Destroy();
}

} // namespace Client::Framework
