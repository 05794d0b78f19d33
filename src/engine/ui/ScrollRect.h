#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RectF.h"
#include "engine/ui/IPointerEventHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

/// A scroll view: drags move `content` inside `viewport`, with inertia after
/// the release, and either hard limits (`Clamped`), a spring back
/// (`Elastic`) or none (`Unrestricted`).
///
/// Normalized positions run 0..1: horizontally 0 shows the content's left
/// edge, vertically 0 its bottom edge (1 the top, where lists start).
class ScrollRect final : public Component, public IPointerEventHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// Null: this object's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic spring takes to bring the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per second.
    Vector2 velocity{0.0f};

    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    /// Stops inertia at once.
    void StopMovement() { velocity = Vector2(0.0f); }
    bool isDragging() const { return dragging; }

    void LateUpdate() override;
    bool HandlesPointerEvent(Type type) const override;
    void OnPointerEvent(Type type, PointerEventData& eventData) override;

private:
    RectTransform* _Viewport();
    /// Content bounds in the viewport's local space.
    RectF _ContentBounds();
    float _NormalizedPosition(int axis);
    void _SetNormalizedPosition(int axis, float position);
    /// How far the content lies outside the viewport after moving it by
    /// `delta` (zero when inside).
    Vector2 _Offset(Vector2 delta);
    void _SetContentPosition(Vector2 position);
    float _Rubber(float overStretching, float viewSize) const;

    bool dragging = false;
    Vector2 pointerStartLocal{0.0f};
    Vector2 contentStartPosition{0.0f};
    Vector2 previousPosition{0.0f};
    bool hasPrevious = false;
};

} // namespace Engine
