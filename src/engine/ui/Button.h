#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

/// A control that calls its click listeners when pressed and released over
/// it while interactable.
class Button final : public Selectable {
public:
    UiEvent<> onClick;

    /// Clicks it as the pointer would (when interactable).
    void Press();

    bool HandlesPointerEvent(Type type) const override;
    void OnPointerEvent(Type type, PointerEventData& eventData) override;
};

} // namespace Engine
