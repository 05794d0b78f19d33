/*
 * Switches a button, its image's hit testing and, if wanted, its text colours in one call. The
 * components are looked up on the first SetActive and kept, so texts added later are not
 * recoloured.
 */
#include "framework/ui/widgets/ButtonObserver.h"

#include "engine/core/GameObject.h"

namespace Client::Framework {

void ButtonObserver::_LookUp()
{
    if (lookedUp) {
        return;
    }
    lookedUp = true;
    button = gameObject().GetComponent<Engine::Button>();
    image = gameObject().GetComponent<Engine::Image>();
    for (Engine::Text* text : gameObject().GetComponentsInChildren<Engine::Text>(true)) {
        texts.emplace_back(text);
    }
}

void ButtonObserver::SetActive(bool active)
{
    _LookUp();
    if (Engine::Button* own = button.Get()) {
        own->interactable = active;
    }
    if (Engine::Image* own = image.Get()) {
        own->raycastTarget = active;
    }
    // With textEffective off, the texts keep the colours they have.
    if (textEffective) {
        for (const auto& text : texts) {
            if (text) {
                text->color = active ? enableTextColor : unableTextColor;
            }
        }
    }
}

} // namespace Client::Framework
