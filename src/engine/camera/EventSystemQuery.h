#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The interface toolkit's hit test, as input code sees it.
///
/// The toolkit's event system implements it and registers itself while it
/// exists; with none registered nothing is over the interface. Screen
/// positions are design pixels, origin at the bottom left.
class EventSystemQuery {
public:
    EventSystemQuery() = default;
    EventSystemQuery(const EventSystemQuery&) = delete;
    EventSystemQuery& operator=(const EventSystemQuery&) = delete;
    virtual ~EventSystemQuery() = default;

    /// Whether the mouse pointer is over an interface element.
    virtual bool IsPointerOverElement() const = 0;
    /// How many interface elements a ray at `screenPosition` hits.
    virtual int RaycastCount(const Vector2& screenPosition) const = 0;

    /// The registered event system, or null.
    static EventSystemQuery* Current();
    /// Registers `query` (null unregisters). The implementer unregisters
    /// itself before it is destroyed.
    static void SetCurrent(EventSystemQuery* query);
};

} // namespace Engine
