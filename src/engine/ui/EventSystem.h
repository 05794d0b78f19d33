#pragma once

#include <vector>

#include "engine/camera/EventSystemQuery.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerEventHandler.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class Graphic;

/// Sends the pointer's events to the interface, one per scene.
///
/// Each frame it takes the pointer (touch 0 while a finger is down or
/// lifting, else the mouse), hit-tests it against the raycast targets of the
/// canvases, topmost first (canvas sort order, then hierarchy order),
/// skipping switched-off objects and elements under a canvas group that
/// does not block raycasts, and sends enter/exit, down, up, click and
/// begin-drag/drag/end-drag to the handlers (bubbling to ancestors). It is
/// also the hit test that input code asks through `EventSystemQuery`.
class EventSystem final : public Component, public EventSystemQuery {
public:
    /// One element under a point.
    struct RaycastResult {
        Ref<GameObject> gameObject;
        Graphic* graphic = nullptr;
        /// 0 for the topmost hit.
        int index = 0;
        int sortingOrder = 0;
    };

    EventSystem() = default;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    EventSystem(EventSystem&&) = delete;
    EventSystem& operator=(EventSystem&&) = delete;
    ~EventSystem() override;

    /// Pixels the pointer moves before a press becomes a drag.
    int pixelDragThreshold = 10;

    /// The registered event system, or null.
    static EventSystem* current();

    /// Every element hit at `screenPosition` (design pixels, bottom-left
    /// origin), topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    /// Whether the pointer (mouse, or touch 0) is over an element now.
    bool IsPointerOverGameObject() const;

    bool IsPointerOverElement() const override { return IsPointerOverGameObject(); }
    int RaycastCount(const Vector2& screenPosition) const override;

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    void SetSelectedGameObject(GameObject* object);
    /// The pointer as of the last frame.
    const PointerEventData& pointer() const { return pointerData; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _ReadPointer(Vector2& position, bool& pressed, bool& released, bool& held, int& pointerId) const;
    /// The nearest object at or above `object` with a handler for `type`.
    static GameObject* _HandlerOf(GameObject* object, IPointerEventHandler::Type type);
    static void _Send(GameObject* object, IPointerEventHandler::Type type, PointerEventData& data);
    void _Unregister();

    PointerEventData pointerData;
    Ref<GameObject> selected;
    bool pointerActive = false;
};

} // namespace Engine
