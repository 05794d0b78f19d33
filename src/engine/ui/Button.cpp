/*
 * Runs the click listeners on a pointer click or a direct `Press`, and leaves the other pointer
 * events to the `Selectable` base class.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press()
{
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

bool Button::HandlesPointerEvent(Type type) const
{
    return type == Type::PointerClick || Selectable::HandlesPointerEvent(type);
}

void Button::OnPointerEvent(Type type, PointerEventData& eventData)
{
    if (type == Type::PointerClick) {
        Press();
        return;
    }
    Selectable::OnPointerEvent(type, eventData);
}

} // namespace Engine
