#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/ITweenColorTarget.h"
#include "framework/core/SystemBehaviour.h"

namespace Engine {
class SpriteRenderer;
}

namespace Client::Framework {

/// A plain sprite or 3D object: the sprite it shows, its colour, its local
/// position and scale.
///
/// Sprite and colour go to the object's sprite renderer, looked up once;
/// without one the behaviour only keeps them. The behaviour takes a colour
/// itself, so fades can drive it.
class ModelBehaviour : public SystemBehaviour, public Engine::ITweenColorTarget {
public:
    ModelBehaviour() = default;
    ~ModelBehaviour() override = default;

    /// White unless set.
    Engine::Color color = Engine::Color::White();

    /// Shows the sprite `sprite_name` of the sheet `sprite_sheet` from the
    /// resource manager; a missing one is asserted ("Assert Failed!!") and
    /// shown all the same, as no sprite.
    void CreateSprite(const std::string& sprite_sheet, const std::string& sprite_name);
    void UpdateSprite(std::shared_ptr<Engine::Sprite> shown);
    /// The sprite shown, or null.
    const std::shared_ptr<Engine::Sprite>& sprite() const { return shownSprite; }

    /// Keeps the colour and applies it when a renderer exists.
    void SetColor(Engine::Color value) override;
    Engine::Color GetColor() const override { return color; }

    void SetPosition(float x, float y, float z);
    /// Local position.
    virtual void SetPosition(const Engine::Vector3& pos);
    Engine::Vector3 GetPosition();
    /// Local scale (scale, scale, scale).
    void SetScale(float scale);
    /// Local scale (x, y, 1).
    void SetScale(float x, float y);
    /// Destroys the object at the end of the frame.
    void SelfDestroy();

    /// The object's sprite renderer, or null.
    Engine::SpriteRenderer* renderer();

private:
    Engine::Ref<Engine::SpriteRenderer> _rendrer;
    bool lookedUp = false;
    std::shared_ptr<Engine::Sprite> shownSprite;
};

} // namespace Client::Framework
