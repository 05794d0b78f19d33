#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// A sprite object of the world: shows one sprite of a loaded sheet at a
/// time through the object's sprite renderer, looked up once.
class SpriteBehaviour : public SystemBehaviour {
public:
    SpriteBehaviour() = default;
    ~SpriteBehaviour() override = default;

    Engine::Color color = Engine::Color::White();

    /// Shows the sprite `sprite_name` of the loaded sheet `sprite_sheet`;
    /// when it is missing, logs and changes nothing.
    virtual void CreateSprite(const std::string& sprite_sheet, const std::string& sprite_name);
    /// Shows `sprite`.
    virtual void UpdateSprite(std::shared_ptr<const Engine::Sprite> sprite);
    virtual void SetPosition(const Engine::Vector3& pos);
    void SetPosition(float x, float y, float z) { SetPosition(Engine::Vector3(x, y, z)); }
    Engine::Vector3 GetPosition();
    /// Local scale (x, y, 1).
    virtual void SetScale(float x, float y);
    virtual void SetScale(float scale) { SetScale(scale, scale); }
    void SetActive(bool sw) override;
    void SetColor(Engine::Color col);
    Engine::Color GetColor() const { return color; }
    /// Destroys the object.
    void SelfDestroy();

    /// The renderer drawing the sprite; null when the object has none.
    Engine::SpriteRenderer* renderer();

private:
    Engine::Ref<Engine::SpriteRenderer> _rendrer;
};

} // namespace Client::Framework
