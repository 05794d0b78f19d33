/*
 * Keeps a child's colours in step with a button. Start takes the parent's button if none was set
 * and applies its state; Update compares the button's flag with the last one applied and recolours
 * only on a change.
 */
#include "framework/ui/widgets/ButtonChildObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Client::Framework {

void ButtonChildObject::SetActive(bool active)
{
    interactable = active;
    const Engine::Color colour = active ? enableTextColor : unableTextColor;
    if (Engine::Image* image = cachedGameObject().GetComponent<Engine::Image>()) {
        image->color = colour;
    }
    if (Engine::Text* text = cachedGameObject().GetComponent<Engine::Text>()) {
        text->color = colour;
    }
}

void ButtonChildObject::Start()
{
    if (!button) {
        if (Engine::Transform* parent = cachedTransform().parent()) {
            button = parent->gameObject().GetComponent<Engine::Button>();
        }
    }
    if (button) {
        SetActive(button->interactable);
    }
}

void ButtonChildObject::Update()
{
    // A direct SetActive call that differs from the button's flag lasts only until this check.
    if (button && button->interactable != interactable) {
        SetActive(button->interactable);
    }
}

} // namespace Client::Framework
