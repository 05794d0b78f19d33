#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RectF.h"
#include "engine/tween/ITweenAnchoredTarget.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class SafeArea;
class Transform;

/// The rectangle of an interface element, beside the object's `Transform`.
///
/// The element's pivot sits at the point between its anchors (fractions of
/// the parent's rect) given by the pivot, moved by `anchoredPosition`; its
/// size is the distance between the anchors plus `sizeDelta`. The object's
/// local rotation and local scale apply around the pivot. Units are canvas
/// units, y up.
///
/// The transform's local position is kept in step with the anchored
/// position: moving the transform (a tween, a script) moves the anchored
/// position by the same amount, so either can be driven.
class RectTransform final : public Component, public ITweenAnchoredTarget {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    RectTransform(RectTransform&&) = delete;
    RectTransform& operator=(RectTransform&&) = delete;
    ~RectTransform() override = default;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// (0, 0) the rect's bottom-left corner, (1, 1) its top-right corner.
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 GetAnchoredPosition() const override { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) override { anchoredPosition = position; }

    /// Sets anchors, pivot, position and size at once (layout code).
    void Set(Vector2 newAnchorMin, Vector2 newAnchorMax, Vector2 newPivot, Vector2 newAnchoredPosition,
        Vector2 newSizeDelta);
    /// Stretches over the whole parent rect, inset by nothing.
    void StretchToParent();
    /// Makes the rect `size` long along `axis` without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Edges relative to the anchors: the lower-left and upper-right corners
    /// minus the anchor corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    /// The rect in its own space: origin at the pivot, y up, (x, y) its
    /// bottom-left corner.
    RectF rect();
    /// The pivot's position in the parent rect's space (origin at the
    /// parent's pivot).
    Vector2 localPositionInParent();
    /// Local space to screen design pixels (origin bottom left, y up).
    Matrix4 localToScreenMatrix();
    /// The corners in screen design pixels: bottom-left, top-left, top-right,
    /// bottom-right.
    std::array<Vector2, 4> GetWorldCorners();
    /// The bounds of the corners in screen design pixels, (x, y) the
    /// bottom-left corner.
    RectF screenRect();
    /// Whether a screen point (design pixels, bottom-left origin) lies inside
    /// the rect, rotation and scale included.
    bool ContainsScreenPoint(Vector2 screenPoint);
    /// A screen point in this rect's local space (origin at the pivot); false
    /// when the rect is scaled to nothing.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local);

    /// The rect of the parent element, or null for a canvas root (or an
    /// element outside any canvas).
    RectTransform* parentRect() const;
    /// The nearest canvas at or above this element, or null.
    Canvas* canvas() const;

    /// Set by a `SafeArea` on the same object: the anchors then follow the
    /// screen's safe area.
    Ref<SafeArea> safeArea;

    void Awake() override;

private:
    friend class Canvas;
    /// What the layout pass needs of this object and its children, looked
    /// up again only when components or children change.
    struct Parts {
        std::size_t componentCount = static_cast<std::size_t>(-1);
        std::vector<Ref<Graphic>> graphics;
        Ref<CanvasGroup> group;
        Ref<RectMask2D> mask;
        bool groupSet = false;
        bool maskSet = false;
        std::vector<Transform*> children;
        std::vector<Ref<RectTransform>> childRects;
    };
    const Parts& _Parts();
    bool _PartsStale() const;

    /// The layout of this rect inside a parent rect of `parentRect` (its
    /// own space): brings the anchored position up to date with the
    /// transform (see the class notes), applies the safe area, and returns
    /// the own rect and the pivot's position in the parent.
    void _Layout(const RectF& parentRect, RectF& ownRect, Vector2& inParent);
    /// The parent's rect, or the screen for an element without a parent.
    RectF _ParentRect();
    /// This rect's local matrix in its parent given its pivot position.
    Matrix4 _LocalMatrix(Vector2 inParent) const;
    /// A root canvas drives this rect (size, position and scale).
    Canvas* _DrivingCanvas() const;

    Ref<Canvas> ownCanvas;
    Parts parts;
    mutable Transform* cachedParent = nullptr;
    mutable Ref<RectTransform> cachedParentRect;
    Vector2 writtenLocal{0.0f};
    bool wroteLocal = false;
};

} // namespace Engine
