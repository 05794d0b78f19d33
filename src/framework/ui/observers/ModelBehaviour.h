#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/ITweenColorTarget.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// A plain sprite or 3D object: the sprite it shows, its colour, its local
/// position and scale.
///
/// The colour goes to the object's renderer, found once as the first other
/// component of the object that takes a colour (`Engine::ITweenColorTarget`);
/// until the sprite renderer exists the object only keeps the colour and the
/// sprite. The behaviour takes a colour itself, so fades can drive it.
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

    /// Keeps the colour and hands it to the renderer when there is one.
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

    /// The renderer that receives the colour, or null.
    Engine::ITweenColorTarget* renderer();

private:
    Engine::Ref<Engine::Component> _rendrer;
    bool lookedUp = false;
    std::shared_ptr<Engine::Sprite> shownSprite;
};

} // namespace Client::Framework
