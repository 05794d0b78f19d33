/*
 * Keeps a sprite and a colour and passes them to the object's sprite renderer, while position and
 * scale go straight to the transform. Both setters store their value before asking for the
 * renderer, so the getters answer the same with or without one.
 */
#include "framework/ui/observers/ModelBehaviour.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/core/resources/ResourceManager.h"

namespace Client::Framework {

Engine::SpriteRenderer* ModelBehaviour::renderer()
{
    // Only the object itself is searched, and the outcome is final: a renderer added after the
    // first call is not picked up.
    if (!lookedUp) {
        lookedUp = true;
        _rendrer = cachedGameObject().GetComponent<Engine::SpriteRenderer>();
    }
    return _rendrer.Get();
}

void ModelBehaviour::CreateSprite(const std::string& sprite_sheet, const std::string& sprite_name)
{
    std::shared_ptr<Engine::Sprite> found = ResourceManager::Instance().GetSprite(sprite_sheet, sprite_name);
    Engine::Log::Assert(found != nullptr, "Assert Failed!!");
    UpdateSprite(std::move(found));
}

void ModelBehaviour::UpdateSprite(std::shared_ptr<Engine::Sprite> shown)
{
    shownSprite = std::move(shown);
    if (Engine::SpriteRenderer* target = renderer()) {
        target->sprite = shownSprite;
    }
}

void ModelBehaviour::SetColor(Engine::Color value)
{
    color = value;
    if (Engine::SpriteRenderer* target = renderer()) {
        target->color = value;
    }
}

void ModelBehaviour::SetPosition(float x, float y, float z)
{
    // Goes through the virtual overload, so a subclass that overrides it handles both forms.
    SetPosition(Engine::Vector3(x, y, z));
}

void ModelBehaviour::SetPosition(const Engine::Vector3& pos)
{
    cachedTransform().localPosition = pos;
}

Engine::Vector3 ModelBehaviour::GetPosition()
{
    return cachedTransform().localPosition;
}

void ModelBehaviour::SetScale(float scale)
{
    cachedTransform().localScale = Engine::Vector3(scale, scale, scale);
}

void ModelBehaviour::SetScale(float x, float y)
{
    // Sets z back to 1, whatever a uniform SetScale put there before.
    cachedTransform().localScale = Engine::Vector3(x, y, 1.0f);
}

void ModelBehaviour::SelfDestroy()
{
    cachedGameObject().Destroy();
}

} // namespace Client::Framework
