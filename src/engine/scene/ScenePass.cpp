/*
 * Turns the world's enabled components into one draw list per camera and hands the lists to the
 * renderer. Build gathers raw pointers in a single walk, then fills each view from them: matrices
 * and lighting first, then meshes, then sprites. Meshes are grouped by shared state wherever they
 * occur, while sprites are sorted first and batched only where neighbours share a texture. The
 * gathered lists, groups and scratch buffers are members reused between cameras and frames, so
 * each stage empties what it takes over before filling it.
 */
#include "engine/scene/ScenePass.h"

#include <algorithm>
#include <numeric>
#include <typeinfo>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneLight.h"
#include "engine/scene/SpriteRenderer.h"

namespace Engine {

namespace {

/// Fully opaque within what a byte of alpha can tell apart.
constexpr float OpaqueAlpha = 0.999f;

// A null light leaves the defaults of SceneLighting in place. The fog colour is set in either
// case, because it belongs to the camera and not to the light.
SceneLighting _LightingOf(const SceneLight* light, const Camera& camera)
{
    SceneLighting lighting;
    if (light != nullptr) {
        lighting.direction = light->transform().forward();
        lighting.lightColor = light->color;
        lighting.ambientColor = light->ambientColor;
        lighting.fogEnabled = light->fog;
        lighting.fogStart = light->fogStart;
        lighting.fogEnd = light->fogEnd;
    }
    lighting.fogColor = camera.backgroundColor;
    return lighting;
}

} // namespace

void ScenePass::Draw(Renderer& renderer)
{
    // Dropping the old views keeps views() from returning lists whose mesh and texture pointers
    // came from an earlier world.
    if (!World::HasCurrent()) {
        sceneViews.clear();
        return;
    }
    Build(World::Current());
    // Queuing starts only after Build has sized and filled the whole vector, so no view moves in
    // memory while the views are being queued.
    for (const SceneDrawList& view : sceneViews) {
        renderer.DrawSceneView(view);
    }
}

ScenePass::Kind ScenePass::_KindOf(const std::type_info& type)
{
    // The walk meets the same few types over and over; a type that shares
    // its slot with another is simply worked out again.
    KindSlot& slot = recentKinds[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % recentKinds.size()];
    // The address match is only a shortcut. On a miss the type_info comparisons below decide, so a
    // collision costs time but never gives a wrong kind. An unused slot holds null and cannot
    // match.
    if (slot.type == &type) {
        return slot.kind;
    }
    Kind kind = Kind::Other;
    if (type == typeid(MeshRenderer)) {
        kind = Kind::Mesh;
    } else if (type == typeid(SpriteRenderer)) {
        kind = Kind::Sprite;
    } else if (type == typeid(Camera)) {
        kind = Kind::Camera;
    } else if (type == typeid(SceneLight)) {
        kind = Kind::Light;
    }
    slot = KindSlot{&type, kind};
    return kind;
}

void ScenePass::_Collect(const World& world)
{
    cameras.clear();
    meshRenderers.clear();
    spriteRenderers.clear();
    light = nullptr;
    // One walk over the world for every kind the pass needs. The kinds are
    // final classes, so the dynamic type tells them exactly; it is compared
    // once per type, as comparing type names for every component of every
    // frame would cost more than the rest of the walk.
    for (const GameObject* object : world.Objects()) {
        if (object->destroyRequested() || !object->activeInHierarchy()) {
            continue;
        }
        for (const auto& component : object->allComponents()) {
            Component* c = component.get();
            if (!c->enabled) {
                continue;
            }
            // The static_casts below are unchecked and rely on _KindOf naming the exact dynamic
            // type.
            switch (_KindOf(typeid(*c))) {
            case Kind::Mesh:
                meshRenderers.push_back(static_cast<MeshRenderer*>(c));
                break;
            case Kind::Sprite:
                spriteRenderers.push_back(static_cast<SpriteRenderer*>(c));
                break;
            case Kind::Camera:
                cameras.push_back(static_cast<Camera*>(c));
                break;
            case Kind::Light:
                if (light == nullptr) {
                    light = static_cast<SceneLight*>(c);
                }
                break;
            case Kind::Other:
                break;
            }
        }
    }
}

void ScenePass::Build(const World& world)
{
    _Collect(world);
    // Stable, so cameras of equal depth stay in the order the walk met them; the first after
    // sorting is the one that clears the colour buffer.
    std::stable_sort(
        cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Views are kept, so their storage serves the next frame too.
    sceneViews.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        SceneDrawList& view = sceneViews[i];
        view.clearColorBuffer = i == 0;
        _BuildView(*cameras[i], view);
    }
}

void ScenePass::_BuildView(const Camera& camera, SceneDrawList& view)
{
    view.Clear();
    // The view matrix must be set before meshes and sprites are added, since both measure their
    // depths with it.
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.clearColor = camera.backgroundColor;
    view.lighting = _LightingOf(light, camera);
    _AddMeshes(camera, view);
    _AddSprites(camera, view);
}

void ScenePass::_AddMeshes(const Camera& camera, SceneDrawList& view)
{
    // Every group is emptied, including those this camera may not claim, but the vectors keep
    // their capacity.
    for (Group& group : groups) {
        group.instances.clear();
        group.depths.clear();
    }
    // Groups below this index belong to the current camera; those beyond it are spares from
    // earlier views with stale batch settings, so the search must stop here.
    std::size_t used = 0;
    for (MeshRenderer* renderer : meshRenderers) {
        if (!camera.IsLayerVisible(renderer->layer)) {
            continue;
        }
        const MeshFilter* filter = renderer->gameObject().GetComponent<MeshFilter>();
        if (filter == nullptr || !filter->mesh || filter->mesh->vertices().empty()) {
            continue;
        }
        const Color color = renderer->EffectiveColor();
        if (color.a <= 0.0f) {
            continue;
        }
        // The batch keeps raw pointers, and sharing is judged by address: two equal meshes held in
        // separate objects form two groups.
        const Mesh* mesh = filter->mesh.get();
        const Texture* texture = &renderer->EffectiveTexture();
        const bool lit = renderer->lit();
        const bool fog = renderer->fog();
        auto found
            = std::find_if(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(used), [&](const Group& g) {
                  return g.batch.mesh == mesh && g.batch.texture == texture && g.batch.lit == lit && g.batch.fog == fog;
              });
        if (found == groups.begin() + static_cast<std::ptrdiff_t>(used)) {
            if (used == groups.size()) {
                groups.emplace_back();
            }
            // Taken again after emplace_back, which may reallocate the vector and invalidate the
            // earlier iterator.
            found = groups.begin() + static_cast<std::ptrdiff_t>(used++);
            found->batch = SceneDrawList::Batch{};
            found->batch.mesh = mesh;
            found->batch.texture = texture;
            found->batch.lit = lit;
            found->batch.fog = fog;
        }
        const Matrix4 model = renderer->transform().localToWorldMatrix();
        found->instances.push_back({model, color, renderer->uvRect});
        // Column 3 of the model matrix is the object's origin, so depth is measured there and not
        // at the nearest vertex. A larger z is farther away.
        found->depths.push_back((view.view * model[3]).z);
        // One translucent instance makes its whole group blended, opaque members included. As a
        // byte, alpha 254 is about 0.996 and blends, while 255 is 1.0 and does not.
        if (color.a < OpaqueAlpha) {
            found->batch.blended = true;
        }
    }

    order.resize(used);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Dereferencing the maximum is sound because a group is claimed only when an instance is about
    // to be added, so its depths are never empty.
    const auto farthest = [this](std::size_t g) {
        const auto& depths = groups[g].depths;
        return *std::max_element(depths.begin(), depths.end());
    };
    // Sorts indices, leaving the groups in place. With group 0 blended at depth 5, group 1 opaque
    // and group 2 blended at depth 9, the order becomes 1, 2, 0. Opaque groups compare equal and
    // keep the order they were first met in.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const bool blendedA = groups[a].batch.blended;
        const bool blendedB = groups[b].batch.blended;
        if (blendedA != blendedB) {
            return !blendedA;
        }
        return blendedA && farthest(a) > farthest(b);
    });
    for (const std::size_t g : order) {
        Group& group = groups[g];
        if (!group.batch.blended) {
            view.AddBatch(group.batch, group.instances);
            continue;
        }
        // Blended instances go far to near so nearer ones blend over farther.
        std::vector<std::size_t> byDepth(group.instances.size());
        std::iota(byDepth.begin(), byDepth.end(), std::size_t{0});
        // Depths and instances are parallel arrays, so indices are sorted and the instances then
        // copied out in that order.
        std::stable_sort(byDepth.begin(), byDepth.end(),
            [&](std::size_t a, std::size_t b) { return group.depths[a] > group.depths[b]; });
        scratch.clear();
        for (const std::size_t i : byDepth) {
            scratch.push_back(group.instances[i]);
        }
        view.AddBatch(group.batch, scratch);
    }
}

void ScenePass::_AddSprites(const Camera& camera, SceneDrawList& view)
{
    sprites.clear();
    std::uint32_t sequence = 0;
    for (SpriteRenderer* renderer : spriteRenderers) {
        if (!renderer->sprite || !renderer->sprite->texture || !camera.IsLayerVisible(renderer->layer)
            || renderer->color.a <= 0.0f) {
            continue;
        }
        const Matrix4 model = renderer->transform().localToWorldMatrix() * renderer->QuadMatrix();
        SpriteEntry entry;
        entry.texture = renderer->sprite->texture.get();
        entry.sortingLayer = renderer->sortingLayer;
        entry.sortingOrder = renderer->sortingOrder;
        // The model matrix already includes the quad's pivot offset, so this is the depth of the
        // quad's centre, not of the object's origin.
        entry.depth = (view.view * model[3]).z;
        entry.sequence = sequence++;
        entry.instance = {model, renderer->color, renderer->FlippedUvRect()};
        sprites.push_back(entry);
    }
    // std::sort is not stable; the sequence number settles full ties, so equal sprites keep their
    // collection order and do not swap between frames.
    std::sort(sprites.begin(), sprites.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
        if (a.sortingLayer != b.sortingLayer) {
            return a.sortingLayer < b.sortingLayer;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.sequence < b.sequence;
    });
    // One batch description serves all sprites; only its texture changes from run to run.
    SceneDrawList::Batch batch;
    batch.mesh = Mesh::UnitQuad().get();
    batch.lit = false;
    batch.fog = false;
    batch.blended = true;
    batch.twoSided = true;
    batch.depthWrite = false;
    std::size_t start = 0;
    while (start < sprites.size()) {
        std::size_t end = start;
        scratch.clear();
        // Only neighbours are merged, to keep the sorted order: textures A, A, B, A give three
        // batches, as joining the last A to the first two would draw it before B. The first test
        // always succeeds, so each pass consumes at least one sprite.
        while (end < sprites.size() && sprites[end].texture == sprites[start].texture) {
            scratch.push_back(sprites[end].instance);
            ++end;
        }
        batch.texture = sprites[start].texture;
        view.AddBatch(batch, scratch);
        start = end;
    }
}

} // namespace Engine
