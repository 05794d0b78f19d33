/*
 * Recolours a tab's image and texts to show whether it is selected. SetActive here changes colours
 * only and does not switch the object on or off.
 */
#include "framework/ui/widgets/TabButton.h"

#include "engine/core/GameObject.h"

namespace Client::Framework {

void TabButton::_LookUp()
{
    if (lookedUp) {
        return;
    }
    // Set once for good: texts added to the children after the first SetActive are not picked up.
    lookedUp = true;
    Engine::GameObject& object = cachedGameObject();
    button = object.GetComponent<Engine::Button>();
    image = object.GetComponent<Engine::Image>();
    // A list filled beforehand is kept as it is.
    if (_textList.empty()) {
        Engine::Transform& node = object.transform();
        for (int i = 0; i < node.childCount(); ++i) {
            for (Engine::Text* text : node.GetChild(i)->gameObject().GetComponentsInChildren<Engine::Text>(true)) {
                _textList.emplace_back(text);
            }
        }
    }
}

void TabButton::SetActive(bool active)
{
    _LookUp();
    if (Engine::Image* own = image.Get()) {
        own->color = active ? Engine::Color::White() : Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    }
    for (const auto& text : _textList) {
        if (text) {
            text->color = active ? enableTextColor : unableTextColor;
        }
    }
}

} // namespace Client::Framework
