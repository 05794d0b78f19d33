/*
 * Ties the look of a button, with the texts and images beneath it, to its interactable flag.
 * _LookUp collects the components once, and Start, SetActive and IsActive call it first; Update
 * watches the flag for changes made elsewhere. SetActive writes the button's flag as well as the
 * look, so the two agree.
 */
#include "framework/ui/widgets/ButtonInteractObserver.h"

#include "engine/core/GameObject.h"

namespace Client::Framework {

void ButtonInteractObserver::_LookUp()
{
    if (lookedUp) {
        return;
    }
    // Set once for good: children added after this are not recoloured.
    lookedUp = true;
    Engine::GameObject& object = cachedGameObject();
    button = object.GetComponent<Engine::Button>();
    image = object.GetComponent<Engine::Image>();
    for (Engine::Text* text : object.GetComponentsInChildren<Engine::Text>(true)) {
        texts.emplace_back(text);
    }
    for (Engine::Image* each : object.GetComponentsInChildren<Engine::Image>(true)) {
        images.emplace_back(each);
    }
}

void ButtonInteractObserver::SetActive(bool active)
{
    _LookUp();
    if (Engine::Image* own = image.Get()) {
        own->raycastTarget = active;
    }
    const Engine::Color colour = active ? enableTextColor : unableTextColor;
    for (const auto& text : texts) {
        if (text) {
            text->color = colour;
        }
    }
    for (const auto& each : images) {
        if (each) {
            each->color = colour;
        }
    }
    if (Engine::Button* own = button.Get()) {
        own->interactable = active;
    }
    // Recorded so that the next Update sees no difference and does not repeat the work.
    interactable = active;
}

bool ButtonInteractObserver::IsActive()
{
    _LookUp();
    return button && button->interactable;
}

void ButtonInteractObserver::Start()
{
    _LookUp();
    if (button) {
        SetActive(button->interactable);
    }
}

void ButtonInteractObserver::Update()
{
    if (button && button->interactable != interactable) {
        SetActive(button->interactable);
    }
}

} // namespace Client::Framework
