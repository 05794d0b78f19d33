#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/tween/ITweenColorTarget.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class RectTransform;

/// Base of the drawn interface elements (images, raw images, texts).
///
/// A graphic adds a `RectTransform` to its object when there is none, and
/// builds its triangles in that rect's local space each frame it is drawn.
class Graphic : public Component, public ITweenColorTarget {
public:
    Graphic() = default;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;
    Graphic(Graphic&&) = delete;
    Graphic& operator=(Graphic&&) = delete;
    ~Graphic() override = default;

    Color color = Color::White();
    /// Takes pointer hits (and so stops them reaching what lies beneath).
    bool raycastTarget = true;
    /// A second colour the drawing is multiplied by, set by a button's
    /// colour transition so that `color` stays the author's.
    Color tintColor = Color::White();

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    RectTransform& rectTransform();

    /// Builds the graphic's triangles into `mesh` (cleared first), in its
    /// rect's local space, with `color` applied (not the tint or alpha of
    /// groups: the canvas applies those).
    virtual void PopulateMesh(UiMesh& mesh) = 0;
    /// Whether a screen point that lies inside the rect hits this graphic.
    virtual bool RaycastLocal(Vector2 localPoint);

    void Awake() override;

private:
    RectTransform* cachedRect = nullptr;
};

} // namespace Engine
