#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RectF.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class CanvasScaler;
class Graphic;
class RectTransform;
class Renderer;
class World;

/// A screen-space overlay that interface elements are laid out on and drawn
/// into.
///
/// A canvas on a root object (no canvas above it) covers the screen: its
/// rect is the screen divided by the scale factor of its `CanvasScaler`
/// (1 without one), centred. Canvases beneath another canvas are drawn as
/// part of it. Root canvases are drawn in the GUI pass, lowest
/// `sortingOrder` first (equal orders in creation order), each one's
/// elements in hierarchy order, so later siblings lie on top; hit tests see
/// the same order from the top down.
class Canvas final : public Component {
public:
    /// One graphic of a frame's layout, in drawing order.
    struct Element {
        Graphic* graphic = nullptr;
        /// The graphic's local space to screen pixels.
        Matrix4 localToScreen{1.0f};
        /// The graphic's rect in its local space.
        RectF localRect;
        /// Product of the canvas-group alphas above the graphic.
        float alpha = 1.0f;
        /// No canvas group above forbids hits.
        bool blocksRaycasts = true;
        /// No canvas group above forbids interaction.
        bool interactable = true;
        /// Screen-space clip (bottom-left origin) of the rect masks above.
        bool clipped = false;
        RectF screenClip;
        int sortingOrder = 0;
    };

    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&&) = delete;
    Canvas& operator=(Canvas&&) = delete;
    ~Canvas() override;

    int sortingOrder = 0;

    /// Canvas units per screen design pixel inverse: screen = canvas × scale.
    float scaleFactor() const;
    /// The canvas rect's size in canvas units.
    Vector2 size() const;
    /// Beneath no other canvas.
    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    /// Lays out the elements of this canvas and appends them to `out` in
    /// drawing order.
    void CollectElements(std::vector<Element>& out);

    /// Every enabled root canvas of `world` on an active object, lowest sort
    /// order first.
    static std::vector<Canvas*> RootCanvases(const World& world);
    /// The layout of every root canvas of `world`, in drawing order.
    static std::vector<Element> CollectAll(const World& world);
    /// Lays out and draws every root canvas of `world` into `renderer`.
    static void DrawAll(const World& world, Renderer& renderer);

    void Awake() override;
    /// The first root canvas in the GUI pass draws them all, in sort order,
    /// into the GUI pass's renderer (`Gui::target()`).
    void OnGUI() override;

private:
    struct Inherited {
        Matrix4 matrix{1.0f};
        RectF rect;
        float alpha = 1.0f;
        bool blocks = true;
        bool interactable = true;
        bool clipped = false;
        RectF clip;
    };
    void _Collect(RectTransform& node, const Inherited& parent, bool isRoot, std::vector<Element>& out);
};

} // namespace Engine
