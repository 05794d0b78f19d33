#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

/// A component that takes pointer events from the event system.
///
/// The event system sends each event to the element under the pointer and,
/// when that object has no component handling the event, to its nearest
/// ancestor that has one (a drag on a button inside a scroll view reaches
/// the scroll view).
class IPointerEventHandler {
public:
    enum class Type { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

    IPointerEventHandler() = default;
    IPointerEventHandler(const IPointerEventHandler&) = delete;
    IPointerEventHandler& operator=(const IPointerEventHandler&) = delete;
    IPointerEventHandler(IPointerEventHandler&&) = delete;
    IPointerEventHandler& operator=(IPointerEventHandler&&) = delete;
    virtual ~IPointerEventHandler() = default;

    /// Whether this component takes events of `type`; the others pass on to
    /// the ancestors.
    virtual bool HandlesPointerEvent(Type type) const = 0;
    virtual void OnPointerEvent(Type type, PointerEventData& eventData) = 0;
};

} // namespace Engine
