#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Client::Framework {

/// A two-state button look: each tap flips it once, however long it is
/// held; while pressed the upper image and text sink by `offsetPosition`.
class ToggleObserver final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> upperImage;
    Engine::Ref<Engine::Text> upperText;
    std::shared_ptr<const Engine::Sprite> normalButtonSprite;
    std::shared_ptr<const Engine::Sprite> pressButtonSprite;
    Engine::Color pressButtonColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::shared_ptr<const Engine::Sprite> normalUpperSprite;
    std::shared_ptr<const Engine::Sprite> pressUpperSprite;
    Engine::Color normalColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color pressColor = Engine::Color::White();
    Engine::Vector3 offsetPosition{0.0f, -2.0f, 0.0f};

    bool pressed() const { return isPressed; }
    /// Sets the state and its look.
    void Toggle(bool active);

    void Start() override;

private:
    void _OnPointerDown();
    void _OnPointerUp();

    bool isPressed = false;
    bool firstPressed = false;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::EventTrigger> eventTrigger;
    Engine::Vector3 upperImageStart{0.0f};
    Engine::Vector3 upperTextStart{0.0f};
};

} // namespace Client::Framework
