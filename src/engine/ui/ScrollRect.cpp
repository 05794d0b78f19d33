/*
 * Moves a content rect inside a viewport by dragging, inertia and elastic pull-back, and converts
 * its place to a 0 to 1 scroll position. Drag events compute the content's position from where the
 * press began, while LateUpdate samples the velocity during the drag and lets it run out
 * afterwards. Both ask _Offset how far the content has left the viewport uncovered and pass the
 * result to _SetContentPosition, which raises onValueChanged on a real change. The measurements
 * come from _ContentBounds, in the viewport's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

// A critically damped spring towards `target`, stable for any step: the
// usual smoothing used for elastic scroll views.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // Keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

} // namespace

RectTransform* ScrollRect::_Viewport()
{
    if (RectTransform* own = viewport.Get()) {
        return own;
    }
    return gameObject().GetComponent<RectTransform>();
}

RectF ScrollRect::_ContentBounds()
{
    RectTransform* view = _Viewport();
    RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return {};
    }
    // Start values beyond any real corner; if no corner converts, low stays above high and the
    // empty rect is returned.
    Vector2 low(1e30f);
    Vector2 high(-1e30f);
    for (const Vector2& corner : moved->GetWorldCorners()) {
        Vector2 local;
        if (view->ScreenPointToLocal(corner, local)) {
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
    }
    if (low.x > high.x) {
        return {};
    }
    RectF bounds{low.x, low.y, high.x - low.x, high.y - low.y};
    // Content smaller than the view counts as the view's size, grown around
    // its pivot, so that it rests where its pivot says instead of drifting.
    const RectF viewRect = view->rect();
    const Vector2 pivot = moved->pivot;
    if (bounds.width < viewRect.width) {
        const float excess = viewRect.width - bounds.width;
        bounds.x -= excess * pivot.x;
        bounds.width = viewRect.width;
    }
    if (bounds.height < viewRect.height) {
        // With a view 300 high and content 100 high whose pivot y is 1, the bottom moves down by
        // 200 and the top edge stays where it was.
        const float excess = viewRect.height - bounds.height;
        bounds.y -= excess * pivot.y;
        bounds.height = viewRect.height;
    }
    return bounds;
}

// Returns the correction that would close a gap between content and viewport edge after a further
// move by delta. With view and content both starting at 0, a delta of 20 opens a gap of 20, so the
// offset is -20. The bounds are at least as large as the view, so both sides cannot be open at
// once.
Vector2 ScrollRect::_Offset(Vector2 delta)
{
    Vector2 offset(0.0f);
    RectTransform* view = _Viewport();
    if (movementType == MovementType::Unrestricted || view == nullptr || !content) {
        return offset;
    }
    const RectF bounds = _ContentBounds();
    const RectF viewRect = view->rect();
    const bool axes[2] = {horizontal, vertical};
    const float boundsMin[2] = {bounds.x, bounds.y};
    const float boundsMax[2] = {bounds.x + bounds.width, bounds.y + bounds.height};
    const float viewMin[2] = {viewRect.x, viewRect.y};
    const float viewMax[2] = {viewRect.x + viewRect.width, viewRect.y + viewRect.height};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) {
            continue;
        }
        const float low = boundsMin[i] + delta[i];
        const float high = boundsMax[i] + delta[i];
        const float minOffset = viewMin[i] - low;
        const float maxOffset = viewMax[i] - high;
        if (minOffset < -0.001f) {
            offset[i] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[i] = maxOffset;
        }
    }
    return offset;
}

// Turns an overshoot into a resisted one that grows ever slower and stays below the view size: 100
// past the edge of a 300 view gives 0.55 * 100 / 300 = 0.183, and (1 - 1 / 1.183) * 300 is about
// 46.
float ScrollRect::_Rubber(float overStretching, float viewSize) const
{
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    return (1.0f - (1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize
        * (overStretching < 0.0f ? -1.0f : 1.0f);
}

void ScrollRect::_SetContentPosition(Vector2 position)
{
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    Vector2 next = moved->anchoredPosition;
    if (horizontal) {
        next.x = position.x;
    }
    if (vertical) {
        next.y = position.y;
    }
    if (next != moved->anchoredPosition) {
        // Drop any pending transform move so the layout does not add it again.
        moved->anchoredPosition = next;
        moved->localPositionInParent();
        onValueChanged.Invoke(normalizedPosition());
    }
}

bool ScrollRect::HandlesPointerEvent(Type type) const
{
    // Not pointer down: that would take presses away from the rows' buttons.
    return type == Type::BeginDrag || type == Type::Drag || type == Type::EndDrag;
}

void ScrollRect::OnPointerEvent(Type type, PointerEventData& eventData)
{
    RectTransform* view = _Viewport();
    RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return;
    }
    switch (type) {
    case Type::BeginDrag: {
        // From where the press began, so the content stays under the finger
        // instead of losing the drag threshold.
        Vector2 local;
        if (!view->ScreenPointToLocal(eventData.pressPosition, local)) {
            return;
        }
        dragging = true;
        velocity = Vector2(0.0f);
        pointerStartLocal = local;
        contentStartPosition = moved->anchoredPosition;
        break;
    }
    case Type::Drag: {
        Vector2 local;
        if (!dragging || !view->ScreenPointToLocal(eventData.position, local)) {
            return;
        }
        // Measured from the start of the drag rather than added up per event, so earlier clamping
        // or resistance does not build up an error.
        Vector2 position = contentStartPosition + (local - pointerStartLocal);
        const Vector2 offset = _Offset(position - moved->anchoredPosition);
        position += offset;
        if (movementType == MovementType::Elastic) {
            const RectF viewRect = view->rect();
            if (offset.x != 0.0f) {
                // The offset has put the content back on the edge; subtracting the rubber value
                // lets it out again, so an offset of -100 in a 300 view ends about 46 past it.
                position.x -= _Rubber(offset.x, viewRect.width);
            }
            if (offset.y != 0.0f) {
                position.y -= _Rubber(offset.y, viewRect.height);
            }
        }
        _SetContentPosition(position);
        break;
    }
    case Type::EndDrag:
        // Velocity is kept, as LateUpdate carries on from it.
        dragging = false;
        break;
    default:
        break;
    }
}

void ScrollRect::LateUpdate()
{
    RectTransform* moved = content.Get();
    if (moved == nullptr || _Viewport() == nullptr) {
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = _Offset(Vector2(0.0f));
    Vector2 position = moved->anchoredPosition;
    if (!dragging && dt > 0.0f && (offset != Vector2(0.0f) || velocity != Vector2(0.0f))) {
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                velocity[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: with 0.25,
                // two steps of 0.5 s each halve the speed, the same as one step of 1 s.
                velocity[axis] *= std::pow(decelerationRate, dt);
                // Stops a glide that would otherwise go on in ever smaller moves.
                if (std::abs(velocity[axis]) < 1.0f) {
                    velocity[axis] = 0.0f;
                }
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checked after the move, so the content stops at the edge and loses its speed on that
            // axis alone.
            const Vector2 clampOffset = _Offset(position - moved->anchoredPosition);
            position += clampOffset;
            for (int axis = 0; axis < 2; ++axis) {
                if (clampOffset[axis] != 0.0f) {
                    velocity[axis] = 0.0f;
                }
            }
        }
        _SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0.0f && hasPrevious) {
        const Vector2 newVelocity = (moved->anchoredPosition - previousPosition) / dt;
        // Smooths the drag speed: a frame of 0.02 s goes 20% of the way to the new value, and from
        // 0.1 s on the new value replaces the old one.
        velocity = velocity + (newVelocity - velocity) * std::min(dt * 10.0f, 1.0f);
    }
    // Updated on idle frames too, so the first sample of a drag covers a single frame of movement.
    previousPosition = moved->anchoredPosition;
    hasPrevious = true;
}

Vector2 ScrollRect::normalizedPosition()
{
    return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

float ScrollRect::horizontalNormalizedPosition()
{
    return _NormalizedPosition(0);
}

float ScrollRect::verticalNormalizedPosition()
{
    return _NormalizedPosition(1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position)
{
    _SetNormalizedPosition(0, position);
}

void ScrollRect::SetVerticalNormalizedPosition(float position)
{
    _SetNormalizedPosition(1, position);
}

namespace {
// Axis 0 is x (width), axis 1 is y (height).
float _Start(const RectF& r, int axis)
{
    return axis == 0 ? r.x : r.y;
}
float _Size(const RectF& r, int axis)
{
    return axis == 0 ? r.width : r.height;
}
} // namespace

// 0 means the content's left or bottom edge meets the view's, 1 the opposite edges. With content
// 1000 and view 300, 700 is hidden; a view starting 350 into the content gives 0.5. An elastic
// overshoot can give values outside 0 to 1.
float ScrollRect::_NormalizedPosition(int axis)
{
    RectTransform* view = _Viewport();
    if (view == nullptr || !content) {
        return 0.0f;
    }
    const RectF bounds = _ContentBounds();
    const RectF viewRect = view->rect();
    const float hidden = _Size(bounds, axis) - _Size(viewRect, axis);
    if (hidden <= 0.001f) {
        return _Start(viewRect, axis) > _Start(bounds, axis) + 0.001f ? 1.0f : 0.0f;
    }
    return (_Start(viewRect, axis) - _Start(bounds, axis)) / hidden;
}

void ScrollRect::_SetNormalizedPosition(int axis, float position)
{
    RectTransform* view = _Viewport();
    RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return;
    }
    const RectF bounds = _ContentBounds();
    const RectF viewRect = view->rect();
    const float hidden = _Size(bounds, axis) - _Size(viewRect, axis);
    // Solves the reading above backwards: at 0.5 with 700 hidden, the content should start 350
    // before the view, and it moves by the difference.
    const float wantedMin = _Start(viewRect, axis) - std::clamp(position, 0.0f, 1.0f) * hidden;
    Vector2 next = moved->anchoredPosition;
    next[axis] += wantedMin - _Start(bounds, axis);
    // Set from code, the position moves on this axis even when dragging
    // along it is switched off.
    bool& movable = axis == 0 ? horizontal : vertical;
    const bool was = movable;
    movable = true;
    _SetContentPosition(next);
    movable = was;
    // Otherwise a running glide would carry the content away from the position just set.
    velocity[axis] = 0.0f;
}

} // namespace Engine
