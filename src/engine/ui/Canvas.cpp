/*
 * Turns the tree of interface rects under each root canvas into a flat list of elements, then
 * draws that list as textured triangles. `_Collect` walks the tree depth first and hands matrix,
 * clip, alpha and input switches down by value, so list order is drawing order. `DrawAll` joins
 * neighbouring elements into shared draws, and `OnGUI` lets a single canvas start that work for
 * its whole world. The canvases are found through a registry shared by all worlds, which `Awake`
 * fills and the destructor clears.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/app/Gui.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Every canvas that has woken, so that finding the canvases does not mean
// looking through every object of the world.
std::vector<Canvas*>& _Registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Rects that do not meet give a zero size, not a negative one: x spans 0..10 and 20..30 give x0 =
// 20, x1 = 10 and width 0.
RectF Intersect(const RectF& a, const RectF& b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The axis-aligned box around `r` after `m`. All four corners are needed because a rotation can
// make any of them the outermost, so a rotated mask clips to its bounding box.
RectF Bounds(const Matrix4& m, const RectF& r)
{
    const Vector2 corners[4]
        = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    Vector2 low(1e30f);
    Vector2 high(-1e30f);
    for (const Vector2& c : corners) {
        const Vector4 p = m * Vector4(c, 0.0f, 1.0f);
        low = glm::min(low, Vector2(p.x, p.y));
        high = glm::max(high, Vector2(p.x, p.y));
    }
    return RectF{low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

void Canvas::Awake()
{
    _Registry().push_back(this);
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &gameObject().AddComponent<RectTransform>();
    }
    // Tells the rect which canvas sits on its own object, whether the rect was already there or
    // has just been added.
    rect->ownCanvas = this;
}

RectTransform& Canvas::rectTransform() const
{
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &gameObject().AddComponent<RectTransform>();
        // A rect added here gets the same link that `Awake` sets. The cast is needed because this
        // method is const while the link is not.
        rect->ownCanvas = const_cast<Canvas*>(this);
    }
    return *rect;
}

// A disabled scaler counts as none, giving 1.
float Canvas::scaleFactor() const
{
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler != nullptr && scaler->enabled ? scaler->scaleFactor() : 1.0f;
}

Vector2 Canvas::size() const
{
    const float scale = scaleFactor();
    // Dividing turns pixels into canvas units: 1280 pixels at a factor of 2 are 640 units.
    return Vector2(static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale);
}

bool Canvas::isRootCanvas() const
{
    // The search starts at the parent, so the canvas does not find itself, and a disabled canvas
    // above does not count.
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        const Canvas* above = t->gameObject().GetComponent<Canvas>();
        if (above != nullptr && above->enabled) {
            return false;
        }
    }
    return true;
}

void Canvas::CollectElements(std::vector<Element>& out)
{
    RectTransform& root = rectTransform();
    Inherited start;
    _Collect(root, start, true, out);
}

void Canvas::_Collect(RectTransform& node, const Inherited& parent, bool isRoot, std::vector<Element>& out)
{
    GameObject& object = node.gameObject();
    // Returning here drops the whole subtree. Testing `activeSelf` is enough below the start node,
    // since the walk has already tested the parents it came through.
    if (!object.activeSelf() || object.destroyRequested()) {
        return;
    }
    // A copy, so that what this node changes reaches its children but not its siblings.
    Inherited here = parent;
    RectF ownRect;
    Vector2 inParent;
    if (isRoot) {
        // The root alone takes its matrix and rect directly; each node below is laid out against
        // its parent's rect and chained onto its parent's matrix.
        here.matrix = node.localToScreenMatrix();
        ownRect = node.rect();
    } else {
        node._Layout(parent.rect, ownRect, inParent);
        here.matrix = parent.matrix * node._LocalMatrix(inParent);
    }
    here.rect = ownRect;

    // Groups, masks and graphics of this object; groups apply to the
    // object's own graphics as well as to its children.
    const RectTransform::Parts& parts = node._Parts();
    if (const CanvasGroup* group = parts.group.Get(); group != nullptr && group->enabled) {
        // With 0.5 inherited and 0.5 here, the alpha becomes 0.25, or stays 0.5 when the group
        // ignores its parents. The inherited clip applies either way.
        if (group->ignoreParentGroups) {
            here.alpha = group->alpha;
            here.blocks = group->blocksRaycasts;
            here.interactable = group->interactable;
        } else {
            here.alpha *= group->alpha;
            here.blocks = here.blocks && group->blocksRaycasts;
            here.interactable = here.interactable && group->interactable;
        }
    }
    if (const RectMask2D* mask = parts.mask.Get(); mask != nullptr && mask->enabled) {
        const RectF bounds = Bounds(here.matrix, ownRect);
        // Nested masks can only narrow the clip. The first one has nothing to intersect with, as
        // the default clip rect is not a real area. This runs before the graphics below, so a mask
        // also clips those on its own object.
        here.clip = here.clipped ? Intersect(here.clip, bounds) : bounds;
        here.clipped = true;
    }
    for (const Ref<Graphic>& ref : parts.graphics) {
        Graphic* graphic = ref.Get();
        if (graphic == nullptr || !graphic->enabled) {
            continue;
        }
        Element element;
        element.graphic = graphic;
        element.localToScreen = here.matrix;
        element.localRect = ownRect;
        element.alpha = here.alpha;
        element.blocksRaycasts = here.blocks;
        element.interactable = here.interactable;
        element.clipped = here.clipped;
        element.screenClip = here.clip;
        // The order of the canvas that began the walk, also for graphics under a nested canvas.
        element.sortingOrder = sortingOrder;
        out.push_back(element);
    }
    // Copied: laying out a child may refresh this object's parts.
    const std::vector<Ref<RectTransform>> children = parts.childRects;
    for (const Ref<RectTransform>& child : children) {
        if (RectTransform* childRect = child.Get()) {
            _Collect(*childRect, here, false, out);
        }
    }
}

Canvas::~Canvas()
{
    auto& canvases = _Registry();
    // Without this the registry would keep a dangling pointer. A canvas that never woke is not in
    // the list, and then nothing is erased.
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

std::vector<Canvas*> Canvas::RootCanvases(const World& world)
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _Registry()) {
        const GameObject& object = canvas->gameObject();
        // The registry spans all worlds, so canvases of other worlds are dropped here.
        if (&object.world() == &world && canvas->enabled && !object.destroyRequested() && object.activeInHierarchy()
            && canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // Equal orders: the canvas made first lies lowest.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        // `std::sort` does not keep equal items in order, so the instance ID settles ties the same
        // way every frame.
        return a->gameObject().GetInstanceID() < b->gameObject().GetInstanceID();
    });
    return roots;
}

std::vector<Canvas::Element> Canvas::CollectAll(const World& world)
{
    std::vector<Element> elements;
    for (Canvas* canvas : RootCanvases(world)) {
        canvas->CollectElements(elements);
    }
    return elements;
}

void Canvas::DrawAll(const World& world, Renderer& renderer)
{
    const std::vector<Element> elements = CollectAll(world);
    const auto screenHeight = static_cast<float>(Screen::height());
    UiMesh mesh;
    std::vector<UiVertex> pending;
    const Texture* pendingTexture = nullptr;
    bool pendingClipped = false;
    RectF pendingClip;
    // Neighbouring runs with the same texture and clip go out as one draw.
    const auto flush = [&] {
        // Also covers the first batch, when nothing is pending yet.
        if (!pending.empty() && pendingTexture != nullptr) {
            renderer.DrawTriangles(
                pending, *pendingTexture, pendingClipped ? std::optional<RectF>(pendingClip) : std::nullopt);
        }
        pending.clear();
    };
    for (const Element& element : elements) {
        // Invisible elements are skipped only for drawing; they stay in the list that `CollectAll`
        // returns.
        if (element.alpha <= 0.0f) {
            continue;
        }
        mesh.Clear();
        element.graphic->PopulateMesh(mesh);
        if (mesh.empty()) {
            continue;
        }
        const Color tint = element.graphic->tintColor;
        RectF guiClip;
        if (element.clipped) {
            // Flips the clip from a bottom-left to a top-left origin: on a 1000 pixel high screen,
            // y 100 with height 200 becomes y 700.
            guiClip = RectF{element.screenClip.x, screenHeight - (element.screenClip.y + element.screenClip.height),
                element.screenClip.width, element.screenClip.height};
        }
        const Matrix4& m = element.localToScreen;
        for (const UiMesh::Batch& batch : mesh.batches()) {
            const Texture* texture = batch.texture != nullptr ? batch.texture : Texture::White().get();
            // Clip rects are compared only for clipped elements, so unclipped neighbours with the
            // same texture share a draw.
            if (texture != pendingTexture || element.clipped != pendingClipped
                || (element.clipped && !(guiClip == pendingClip))) {
                flush();
                pendingTexture = texture;
                pendingClipped = element.clipped;
                pendingClip = guiClip;
            }
            for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
                const UiMesh::Vertex& v = mesh.vertices()[i];
                // The matrix is indexed column first. Local z is 0, so the third column drops out
                // and the fourth adds the translation.
                const float sx = m[0][0] * v.position.x + m[1][0] * v.position.y + m[3][0];
                const float sy = m[0][1] * v.position.x + m[1][1] * v.position.y + m[3][1];
                const Color c{
                    v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a * element.alpha};
                pending.push_back(UiVertex{sx, screenHeight - sy, v.uv.x, v.uv.y, c});
            }
        }
    }
    // The last run has no later change of texture or clip to send it out.
    flush();
}

void Canvas::OnGUI()
{
    if (!isRootCanvas()) {
        return;
    }
    // One canvas draws them all so that sort order, not creation order,
    // decides what lies on top: the first root canvas the pass reaches,
    // which is the one on the object made first.
    const World& world = gameObject().world();
    const std::vector<Canvas*> roots = RootCanvases(world);
    const Canvas* first = nullptr;
    for (const Canvas* canvas : roots) {
        // Picks by lowest ID, not by place in `roots`, which is sorted by `sortingOrder`. Exactly
        // one canvas matches, so the world is not drawn once per root.
        if (first == nullptr || canvas->gameObject().GetInstanceID() < first->gameObject().GetInstanceID()) {
            first = canvas;
        }
    }
    if (first == this) {
        if (Renderer* renderer = Gui::target()) {
            DrawAll(world, *renderer);
        }
    }
}

} // namespace Engine
