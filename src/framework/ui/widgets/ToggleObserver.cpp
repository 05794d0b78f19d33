/*
 * Keeps a pressed state and shows it through sprites, colours and positions. Start finds the
 * components, hooks pointer down and up, and records the rest positions; each accepted press then
 * goes through Toggle, which redraws everything from the new state.
 */
#include "framework/ui/widgets/ToggleObserver.h"

#include "engine/core/GameObject.h"

namespace Client::Framework {

void ToggleObserver::Start()
{
    image = gameObject().GetComponent<Engine::Image>();
    button = gameObject().GetComponent<Engine::Button>();
    Engine::EventTrigger* relay = gameObject().GetComponent<Engine::EventTrigger>();
    if (!relay) {
        relay = &gameObject().AddComponent<Engine::EventTrigger>();
    }
    eventTrigger = relay;
    relay->AddListener(Engine::IPointerEventHandler::Type::PointerDown, {this, &ToggleObserver::_OnPointerDown});
    relay->AddListener(Engine::IPointerEventHandler::Type::PointerUp, {this, &ToggleObserver::_OnPointerUp});
    if (upperImage) {
        upperImageStart = upperImage->transform().localPosition;
    }
    if (upperText) {
        upperTextStart = upperText->transform().localPosition;
    }
    // Has to follow the recording above, because Toggle places the upper parts from those
    // positions. It also resets a state set earlier.
    Toggle(false);
}

void ToggleObserver::_OnPointerDown()
{
    // Further downs are ignored until a pointer up clears the flag.
    if (firstPressed) {
        return;
    }
    firstPressed = true;
    Toggle(!isPressed);
}

void ToggleObserver::_OnPointerUp()
{
    firstPressed = false;
}

void ToggleObserver::Toggle(bool active)
{
    isPressed = active;
    if (Engine::Image* own = image.Get()) {
        const auto& sprite = active ? pressButtonSprite : normalButtonSprite;
        // A state without a sprite is shown by tinting instead.
        if (sprite) {
            own->sprite = sprite;
        } else {
            own->color = active ? pressButtonColor : Engine::Color::White();
        }
    }
    if (Engine::Image* upper = upperImage.Get()) {
        // Computed from the rest position, so repeated calls do not add up: with y at 10, pressed
        // is 8 and released is 10 again.
        upper->transform().localPosition = active ? upperImageStart + offsetPosition : upperImageStart;
        const auto& sprite = active ? pressUpperSprite : normalUpperSprite;
        if (sprite) {
            upper->sprite = sprite;
        } else {
            upper->color = active ? pressColor : normalColor;
        }
    }
    if (Engine::Text* text = upperText.Get()) {
        text->transform().localPosition = active ? upperTextStart + offsetPosition : upperTextStart;
        text->color = active ? pressColor : Engine::Color::White();
    }
}

} // namespace Client::Framework
