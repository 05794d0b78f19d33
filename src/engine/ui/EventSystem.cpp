/*
 * Turns the state of the touch or mouse into events for interface objects, and answers hit tests
 * on request. Update reads the pointer, raycasts the canvas elements, then works in a fixed order:
 * exit and enter, press, drag, release. What a press finds (pressed object, drag target, start
 * position) is kept in pointerData and steers the following frames until the release clears it.
 * Only the system that Awake registered gets past the start of Update, while the raycast methods
 * work without registration. Routing is split in two: _HandlerOf climbs the hierarchy to find a
 * receiver, and _Send delivers to one object without climbing.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Does not own the system: _Unregister must clear it before the object goes, or current() would
// return a dangling pointer.
EventSystem* currentSystem = nullptr;

using Type = IPointerEventHandler::Type;

// A null object gives false, so when the pointer comes from or goes to empty space the enter and
// exit walks in Update run up to the root.
bool IsAncestorOrSelf(GameObject* ancestor, GameObject* object)
{
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (&t->gameObject() == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

EventSystem::~EventSystem()
{
    _Unregister();
}

EventSystem* EventSystem::current()
{
    return currentSystem;
}

void EventSystem::Awake()
{
    // Leaving early also keeps the EventSystemQuery registration with the first system.
    if (currentSystem != nullptr && currentSystem != this) {
        Log::Warning("There are 2 event systems in the scene; only the first one sends pointer events");
        return;
    }
    currentSystem = this;
    EventSystemQuery::SetCurrent(this);
}

void EventSystem::OnDestroy()
{
    _Unregister();
}

// Runs from both OnDestroy and the destructor. The identity checks make a second call do nothing
// and stop an unregistered duplicate from clearing the active system.
void EventSystem::_Unregister()
{
    if (currentSystem == this) {
        currentSystem = nullptr;
    }
    if (EventSystemQuery::Current() == this) {
        EventSystemQuery::SetCurrent(nullptr);
    }
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    selected = object;
}

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const
{
    std::vector<RaycastResult> hits;
    const std::vector<Canvas::Element> elements = Canvas::CollectAll(gameObject().world());
    // Drawn last is on top: walk the draw order backwards.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Canvas::Element& element = *it;
        Graphic* graphic = element.graphic;
        if (!graphic->raycastTarget || !element.blocksRaycasts) {
            continue;
        }
        // The clip is compared in screen space, the element's own rect further down in local
        // space. Points exactly on an edge count as inside in both.
        if (element.clipped) {
            const RectF& c = element.screenClip;
            if (screenPosition.x < c.x || screenPosition.x > c.x + c.width || screenPosition.y < c.y
                || screenPosition.y > c.y + c.height) {
                continue;
            }
        }
        // Inverts the 2D part of the matrix to bring the point into local space, so rotated and
        // scaled elements are tested against their plain rect. With scale 2 and translation (100,
        // 50), screen point (120, 70) gives px = py = 20 and det = 4, hence local (10, 10).
        const Matrix4& m = element.localToScreen;
        const float a = m[0][0];
        const float b = m[1][0];
        const float c = m[0][1];
        const float d = m[1][1];
        const float det = a * d - b * c;
        // An element scaled to nothing has no inverse; skipping it avoids dividing by zero.
        if (std::abs(det) < 1e-12f) {
            continue;
        }
        const float px = screenPosition.x - m[3][0];
        const float py = screenPosition.y - m[3][1];
        const Vector2 local((d * px - b * py) / det, (-c * px + a * py) / det);
        const RectF& r = element.localRect;
        if (local.x < r.x || local.x > r.x + r.width || local.y < r.y || local.y > r.y + r.height) {
            continue;
        }
        // Asked last, so a graphic's own test only sees points already inside its rect and clip.
        if (!graphic->RaycastLocal(local)) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = &graphic->gameObject();
        hit.graphic = graphic;
        hit.index = static_cast<int>(hits.size());
        hit.sortingOrder = element.sortingOrder;
        hits.push_back(hit);
    }
    return hits;
}

int EventSystem::RaycastCount(const Vector2& screenPosition) const
{
    return static_cast<int>(RaycastAll(screenPosition).size());
}

bool EventSystem::IsPointerOverGameObject() const
{
    // Reads the input afresh instead of using pointerData, so the answer does not depend on
    // whether Update has run this frame.
    Vector2 position{0.0f};
    bool pressed = false;
    bool released = false;
    bool held = false;
    int pointerId = -1;
    _ReadPointer(position, pressed, released, held, pointerId);
    return RaycastCount(position) > 0;
}

// Returns true for a touch and false for the mouse, whose pointerId is -1. A touch that has just
// begun is both pressed and held, which is why Update tests for held without pressed before
// dragging.
bool EventSystem::_ReadPointer(Vector2& position, bool& pressed, bool& released, bool& held, int& pointerId) const
{
    if (Input::touchCount() > 0) {
        const Input::Touch& touch = Input::GetTouch(0);
        position = touch.position;
        pointerId = touch.fingerId;
        pressed = touch.phase == Input::TouchPhase::Began;
        released = touch.phase == Input::TouchPhase::Ended || touch.phase == Input::TouchPhase::Canceled;
        held = !released;
        return true;
    }
    position = Input::mousePosition();
    pointerId = -1;
    pressed = Input::GetMouseButtonDown(0);
    released = Input::GetMouseButtonUp(0);
    held = Input::GetMouseButton(0);
    return false;
}

// Starts at the object itself and stops at the first one with an enabled component that handles
// the type; null when the chain has none.
GameObject* EventSystem::_HandlerOf(GameObject* object, Type type)
{
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().allComponents()) {
            auto* handler = dynamic_cast<IPointerEventHandler*>(component.get());
            if (handler != nullptr && component->enabled && handler->HandlesPointerEvent(type)) {
                return &t->gameObject();
            }
        }
    }
    return nullptr;
}

void EventSystem::_Send(GameObject* object, Type type, PointerEventData& data)
{
    if (object == nullptr || object->destroyRequested()) {
        return;
    }
    // Handlers may add or remove components; hold them by handle.
    std::vector<Ref<Component>> components;
    for (const auto& component : object->allComponents()) {
        components.emplace_back(component.get());
    }
    for (const auto& ref : components) {
        Component* component = ref.Get();
        // A dynamic_cast of null gives null, so an empty handle is skipped before enabled is read.
        // Checking enabled here means that a component switched off by an earlier handler gets no
        // event.
        auto* handler = dynamic_cast<IPointerEventHandler*>(component);
        if (handler != nullptr && component->enabled && handler->HandlesPointerEvent(type)) {
            handler->OnPointerEvent(type, data);
        }
    }
}

void EventSystem::Update()
{
    if (currentSystem != this) {
        return;
    }
    Vector2 position{0.0f};
    bool pressed = false;
    bool released = false;
    bool held = false;
    int pointerId = -1;
    const bool touch = _ReadPointer(position, pressed, released, held, pointerId);
    PointerEventData& data = pointerData;
    data.pointerId = pointerId;
    // Must come before the position is overwritten. A pointer that was not active has no usable
    // last position, so its first delta is zero.
    data.delta = pointerActive ? position - data.position : Vector2(0.0f);
    data.position = position;
    pointerActive = true;

    // Without a touch or a mouse there is no pointer to be over anything.
    const std::vector<RaycastResult> hits
        = touch || Input::mousePresent() ? RaycastAll(position) : std::vector<RaycastResult>{};
    GameObject* over = hits.empty() ? nullptr : hits.front().gameObject.Get();

    // Enter and exit along the parts of the two chains that differ.
    GameObject* previous = data.pointerEnter.Get();
    // Moving between two children of one panel sends exit to the first child and enter to the
    // second; the panel, an ancestor of both, gets neither. pointerEnter changes between the two
    // walks, so exit handlers still see the old object and enter handlers the new one.
    if (previous != over) {
        for (Transform* t = previous != nullptr ? &previous->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (IsAncestorOrSelf(&t->gameObject(), over)) {
                break;
            }
            _Send(&t->gameObject(), Type::PointerExit, data);
        }
        data.pointerEnter = over;
        for (Transform* t = over != nullptr ? &over->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (IsAncestorOrSelf(&t->gameObject(), previous)) {
                break;
            }
            _Send(&t->gameObject(), Type::PointerEnter, data);
        }
    }

    if (pressed) {
        data.pressPosition = position;
        data.delta = Vector2(0.0f);
        data.eligibleForClick = true;
        data.dragging = false;
        data.rawPointerPress = over;
        GameObject* target = _HandlerOf(over, Type::PointerDown);
        // An object that only handles clicks must still become pointerPress, since the release
        // compares against it. The PointerDown sent to it below is then dropped by _Send.
        if (target == nullptr) {
            target = _HandlerOf(over, Type::PointerClick);
        }
        data.pointerPress = target;
        data.pointerDrag = _HandlerOf(over, Type::Drag);
        // The target is null when nothing under the pointer handles the press, so pressing empty
        // space clears the selection.
        SetSelectedGameObject(target);
        _Send(target, Type::PointerDown, data);
    }

    if (held && !pressed) {
        GameObject* dragTarget = data.pointerDrag.Get();
        // With the default threshold of 10, a move from (0, 0) to (6, 8) has length 10 and starts
        // the drag. Without a drag target the press stays eligible for a click however far the
        // pointer moves.
        if (dragTarget != nullptr && !data.dragging
            && glm::length(position - data.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
            data.dragging = true;
            // A drag is not a tap: what was pressed lets go and gets no click.
            data.eligibleForClick = false;
            GameObject* press = data.pointerPress.Get();
            if (press != nullptr && press != dragTarget) {
                _Send(press, Type::PointerUp, data);
                data.pointerPress.Reset();
            }
            _Send(dragTarget, Type::BeginDrag, data);
        }
        // Also reached in the frame that began the drag, so BeginDrag is followed at once by the
        // first Drag if the pointer moved.
        if (dragTarget != nullptr && data.dragging && data.delta != Vector2(0.0f)) {
            _Send(dragTarget, Type::Drag, data);
        }
    }

    if (released) {
        GameObject* press = data.pointerPress.Get();
        _Send(press, Type::PointerUp, data);
        // Both ends climb to a handler, so pressing a button's label and releasing on its
        // background still clicks the button. Releasing over another handler gives PointerUp only.
        if (press != nullptr && data.eligibleForClick && _HandlerOf(over, Type::PointerClick) == press) {
            ++data.clickCount;
            _Send(press, Type::PointerClick, data);
        }
        if (data.dragging) {
            _Send(data.pointerDrag.Get(), Type::EndDrag, data);
        }
        // Cleared after the last send, so the up, click and end-drag handlers still see the press
        // and drag state.
        data.pointerPress.Reset();
        data.pointerDrag.Reset();
        data.rawPointerPress.Reset();
        data.dragging = false;
        data.eligibleForClick = false;
        if (touch) {
            // A lifted finger is no longer over anything.
            for (Transform* t = over != nullptr ? &over->transform() : nullptr; t != nullptr; t = t->parent()) {
                _Send(&t->gameObject(), Type::PointerExit, data);
            }
            data.pointerEnter.Reset();
            // Makes the next touch start with a zero delta instead of a jump from where this one
            // ended.
            pointerActive = false;
        }
    }
}

} // namespace Engine
