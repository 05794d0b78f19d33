/*
 * Colours texts by a button's flag: Start applies the current state, and Update applies it again
 * when the flag differs from the last one recorded. SetActive changes the look, not the button.
 */
#include "framework/ui/widgets/ButtonText.h"

#include "engine/core/GameObject.h"

namespace Client::Framework {

void ButtonText::_LookUp()
{
    if (lookedUp) {
        return;
    }
    lookedUp = true;
    // A button or texts set before the first lookup are kept; the object's own components only
    // fill the gaps.
    if (!button) {
        button = cachedGameObject().GetComponent<Engine::Button>();
    }
    if (_textList.empty()) {
        if (Engine::Text* own = cachedGameObject().GetComponent<Engine::Text>()) {
            _textList.emplace_back(own);
        }
    }
}

void ButtonText::SetActive(bool active)
{
    _LookUp();
    for (const auto& text : _textList) {
        if (text) {
            text->color = active ? enableTextColor : unableTextColor;
        }
    }
    interactable = active;
}

void ButtonText::Start()
{
    _LookUp();
    if (button) {
        SetActive(button->interactable);
    }
}

void ButtonText::Update()
{
    if (button && button->interactable != interactable) {
        SetActive(button->interactable);
    }
}

} // namespace Client::Framework
