/*
 * Computes where an interface rectangle lies from its anchors, pivot, anchored position and size,
 * and maps between its local space and the screen. Queries such as rect and localToScreenMatrix
 * recompute the layout on demand, going up the parents to a root canvas or the screen. For
 * anchored elements this runs _Layout, which is not read-only: it takes in outside moves of the
 * transform, applies a safe area and writes the resulting position back. An enabled root canvas on
 * the same object replaces the anchor rules with its own size and scale. _Parts separately caches
 * the object's components and children.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SafeArea.h"

namespace Engine {

// With wroteLocal false, the first layout places the element by its anchored position and
// overwrites the transform's starting x and y instead of reading them as a move.
void RectTransform::Awake()
{
    if (Canvas* own = gameObject().GetComponent<Canvas>()) {
        ownCanvas = own;
    }
    const Vector3& local = transform().localPosition;
    writtenLocal = Vector2(local.x, local.y);
    wroteLocal = false;
}

void RectTransform::Set(
    Vector2 newAnchorMin, Vector2 newAnchorMax, Vector2 newPivot, Vector2 newAnchoredPosition, Vector2 newSizeDelta)
{
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    anchoredPosition = newAnchoredPosition;
    sizeDelta = newSizeDelta;
}

void RectTransform::StretchToParent()
{
    Set({0.0f, 0.0f}, {1.0f, 1.0f}, pivot, {0.0f, 0.0f}, {0.0f, 0.0f});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const RectF parent = _ParentRect();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float parentSize = i == 0 ? parent.width : parent.height;
    // The anchors already contribute their share: in a parent 800 wide with anchors at 0.25 and
    // 0.75, a size of 500 leaves a sizeDelta of 500 - 400 = 100.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition - sizeDelta * pivot;
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition + sizeDelta * (Vector2(1.0f) - pivot);
}

// Moves the lower-left corner and leaves the upper-right where it is. On one axis with pivot 0.5,
// position 0 and sizeDelta 100, moving the minimum from -50 to -30 gives size 80 and position 10,
// so the maximum stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value)
{
    const Vector2 offset = value - (anchoredPosition - sizeDelta * pivot);
    sizeDelta -= offset;
    anchoredPosition += offset * (Vector2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    const Vector2 offset = value - (anchoredPosition + sizeDelta * (Vector2(1.0f) - pivot));
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

// Null for a disabled or nested canvas, whose rect is then laid out by its anchors like any other.
Canvas* RectTransform::_DrivingCanvas() const
{
    Canvas* own = ownCanvas.Get();
    return own != nullptr && own->enabled && own->isRootCanvas() ? own : nullptr;
}

RectTransform* RectTransform::parentRect() const
{
    if (_DrivingCanvas() != nullptr) {
        return nullptr;
    }
    Transform* parent = transform().parent();
    if (parent == nullptr) {
        return nullptr;
    }
    // Looked up again when the parent changes, or while it has no rect yet.
    if (parent != cachedParent || !cachedParentRect) {
        cachedParent = parent;
        cachedParentRect = parent->gameObject().GetComponent<RectTransform>();
    }
    return cachedParentRect.Get();
}

// The component count catches additions and removals; the references catch objects that went away
// while the count stayed the same. A child without a RectTransform reads as stale on every call,
// so a rect it gains later is picked up.
bool RectTransform::_PartsStale() const
{
    const GameObject& object = gameObject();
    if (parts.componentCount != object.allComponents().size()) {
        return true;
    }
    for (const auto& graphic : parts.graphics) {
        if (!graphic) {
            return true;
        }
    }
    // The flags tell a group or mask that has gone from one that was never there.
    if ((parts.groupSet && !parts.group) || (parts.maskSet && !parts.mask)) {
        return true;
    }
    const Transform& t = transform();
    if (static_cast<int>(parts.children.size()) != t.childCount()) {
        return true;
    }
    for (int i = 0; i < t.childCount(); ++i) {
        if (parts.children[static_cast<std::size_t>(i)] != t.GetChild(i)
            || !parts.childRects[static_cast<std::size_t>(i)]) {
            return true;
        }
    }
    return false;
}

const RectTransform::Parts& RectTransform::_Parts()
{
    if (!_PartsStale()) {
        return parts;
    }
    Parts fresh;
    const GameObject& object = gameObject();
    fresh.componentCount = object.allComponents().size();
    for (const auto& component : object.allComponents()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            fresh.graphics.emplace_back(graphic);
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            fresh.group = group;
            fresh.groupSet = true;
        } else if (auto* mask = dynamic_cast<RectMask2D*>(component.get())) {
            fresh.mask = mask;
            fresh.maskSet = true;
        }
    }
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        fresh.children.push_back(child);
        fresh.childRects.emplace_back(child->gameObject().GetComponent<RectTransform>());
    }
    parts = std::move(fresh);
    return parts;
}

Canvas* RectTransform::canvas() const
{
    for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (Canvas* found = t->gameObject().GetComponent<Canvas>()) {
            return found;
        }
    }
    return nullptr;
}

RectF RectTransform::_ParentRect()
{
    if (RectTransform* parent = parentRect()) {
        return parent->rect();
    }
    // Outside a canvas the screen stands in for the parent, with its origin
    // at the bottom-left corner.
    return RectF{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void RectTransform::_Layout(const RectF& parent, RectF& ownRect, Vector2& inParent)
{
    if (Canvas* driving = _DrivingCanvas()) {
        // A driven rect is centred on its origin whatever its pivot, and its position is the
        // middle of the screen.
        const Vector2 size = driving->size();
        ownRect = RectF{-0.5f * size.x, -0.5f * size.y, size.x, size.y};
        inParent = Vector2(0.5f * static_cast<float>(Screen::width()), 0.5f * static_cast<float>(Screen::height()));
        return;
    }
    if (SafeArea* area = safeArea.Get(); area != nullptr && area->enabled && area->follow) {
        const Screen::SafeArea safe = Screen::safeArea();
        const float screenW = static_cast<float>(Screen::width());
        const float screenH = static_cast<float>(Screen::height());
        anchorMin = Vector2(safe.x / screenW, safe.y / screenH);
        anchorMax = Vector2((safe.x + safe.width) / screenW, (safe.y + safe.height) / screenH);
        anchoredPosition = Vector2(0.0f);
        sizeDelta = Vector2(0.0f);
        // Makes the step below skip outside moves, which would otherwise push the element off the
        // safe area.
        wroteLocal = false;
    }
    // Someone moved the transform since the last layout: the anchored
    // position follows by the same amount.
    const Vector3& local = transform().localPosition;
    const Vector2 current(local.x, local.y);
    // If the last layout wrote x = 10 and a tween left 25, the anchored position gains 15. A
    // repeated layout finds the value it wrote itself and adds nothing.
    if (wroteLocal && current != writtenLocal) {
        anchoredPosition += current - writtenLocal;
    }

    const Vector2 parentMin(parent.x, parent.y);
    const Vector2 parentSize(parent.width, parent.height);
    // Along x, a parent from -200 to 200 with anchors 0.25 and 0.75 gives anchor points -100 and
    // 100. A sizeDelta of -20 makes the size 180, and with pivot 0.5 and position 10 the pivot
    // lands at 10 and the rect's own x is -90.
    const Vector2 anchorMinPoint = parentMin + anchorMin * parentSize;
    const Vector2 anchorMaxPoint = parentMin + anchorMax * parentSize;
    const Vector2 size = (anchorMaxPoint - anchorMinPoint) + sizeDelta;
    inParent = anchorMinPoint + (anchorMaxPoint - anchorMinPoint) * pivot + anchoredPosition;
    ownRect = RectF{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};

    Vector3& writable = transform().localPosition;
    writable.x = inParent.x;
    writable.y = inParent.y;
    writtenLocal = inParent;
    wroteLocal = true;
}

RectF RectTransform::rect()
{
    RectF own;
    Vector2 inParent;
    _Layout(_DrivingCanvas() != nullptr ? RectF{} : _ParentRect(), own, inParent);
    return own;
}

Vector2 RectTransform::localPositionInParent()
{
    RectF own;
    Vector2 inParent;
    _Layout(_DrivingCanvas() != nullptr ? RectF{} : _ParentRect(), own, inParent);
    return inParent;
}

// Scale applies first, then rotation, then translation; as local space has its origin at the
// pivot, the element turns and scales around it.
Matrix4 RectTransform::_LocalMatrix(Vector2 inParent) const
{
    const Transform& t = transform();
    Matrix4 m = glm::translate(Matrix4(1.0f), Vector3(inParent.x, inParent.y, 0.0f));
    m *= glm::mat4_cast(t.localRotation);
    return glm::scale(m, t.localScale);
}

// Recurses up to the root canvas, or to an element with no parent rect, and multiplies the
// matrices on the way down. For a root canvas it also writes the screen centre and scale into the
// transform. With scale 2 on an 800 by 600 screen, canvas point (10, 0) maps to (420, 300).
Matrix4 RectTransform::localToScreenMatrix()
{
    if (Canvas* driving = _DrivingCanvas()) {
        const float scale = driving->scaleFactor();
        const Vector2 centre(0.5f * static_cast<float>(Screen::width()), 0.5f * static_cast<float>(Screen::height()));
        Transform& t = transform();
        t.localPosition = Vector3(centre.x, centre.y, t.localPosition.z);
        t.localScale = Vector3(scale, scale, scale);
        return glm::scale(glm::translate(Matrix4(1.0f), Vector3(centre, 0.0f)), Vector3(scale, scale, 1.0f));
    }
    RectTransform* parent = parentRect();
    const Matrix4 parentMatrix = parent != nullptr ? parent->localToScreenMatrix() : Matrix4(1.0f);
    const Vector2 inParent = localPositionInParent();
    return parentMatrix * _LocalMatrix(inParent);
}

std::array<Vector2, 4> RectTransform::GetWorldCorners()
{
    const RectF r = rect();
    const Matrix4 m = localToScreenMatrix();
    const auto at = [&m](float x, float y) {
        const Vector4 p = m * Vector4(x, y, 0.0f, 1.0f);
        return Vector2(p.x, p.y);
    };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

RectF RectTransform::screenRect()
{
    const auto corners = GetWorldCorners();
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return RectF{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local)
{
    const Matrix4 m = localToScreenMatrix();
    // Only the x-y part matters for a flat interface: invert that 2D affine
    // map (a depth scale of 0 must not make a visible element unhittable).
    const float a = m[0][0];
    const float b = m[1][0];
    const float c = m[0][1];
    const float d = m[1][1];
    const float det = a * d - b * c;
    // A rect collapsed to a line or point has no inverse, and NaN or infinity would spoil the
    // result; local is left unwritten then.
    if (std::abs(det) < 1e-12f || !std::isfinite(det)) {
        return false;
    }
    const float px = screenPoint.x - m[3][0];
    const float py = screenPoint.y - m[3][1];
    local = Vector2((d * px - b * py) / det, (-c * px + a * py) / det);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint)
{
    Vector2 local;
    if (!ScreenPointToLocal(screenPoint, local)) {
        return false;
    }
    const RectF r = rect();
    // Edges count as inside, so a point on a shared border hits both neighbours; a negative width
    // or height contains nothing.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

} // namespace Engine
