#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawList.h"

namespace Engine {

class Camera;
class MeshRenderer;
class SceneLight;
class SpriteRenderer;
class World;

/// The camera pass: once per frame, before the interface pass, turns the
/// world's mesh and sprite renderers into one scene view per enabled camera
/// (by increasing depth; equal depths keep creation order) and queues the
/// views on the renderer.
///
/// The first view clears to its camera's background colour; later cameras
/// draw over it (clearing depth only). For each camera, renderers with the
/// same mesh, texture and lighting flags become one instanced batch; opaque
/// batches come first, then blended ones, farthest first with their
/// instances far to near, then the sprites by sorting layer, order and
/// distance, consecutive sprites of one texture sharing a batch.
///
/// The views live in this object and are reused every frame: keep it alive
/// (and the world unchanged) until the renderer's frame has ended.
class ScenePass final {
public:
    ScenePass() = default;
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;
    ScenePass(ScenePass&&) = delete;
    ScenePass& operator=(ScenePass&&) = delete;
    ~ScenePass() = default;

    /// Builds the views of the current world and queues them on `renderer`;
    /// nothing without a current world or an enabled camera.
    void Draw(Renderer& renderer);
    /// Builds the views of `world` without drawing them.
    void Build(const World& world);

    /// The views built by the last `Draw` or `Build`.
    const std::vector<SceneDrawList>& views() const { return sceneViews; }

private:
    struct Group {
        SceneDrawList::Batch batch;
        std::vector<SceneDrawList::Instance> instances;
        std::vector<float> depths;
    };
    struct SpriteEntry {
        const Texture* texture = nullptr;
        int sortingLayer = 0;
        int sortingOrder = 0;
        float depth = 0.0f;
        std::uint32_t sequence = 0;
        SceneDrawList::Instance instance;
    };

    enum class Kind { Other, Mesh, Sprite, Camera, Light };

    void _Collect(const World& world);
    /// The kind of a component's dynamic type, worked out once per type.
    Kind _KindOf(const std::type_info& type);
    void _BuildView(const Camera& camera, SceneDrawList& view);
    void _AddMeshes(const Camera& camera, SceneDrawList& view);
    void _AddSprites(const Camera& camera, SceneDrawList& view);

    /// What the frame's one walk over the world found, in creation order.
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<SpriteRenderer*> spriteRenderers;
    SceneLight* light = nullptr;
    /// A direct-mapped memo of kinds by type: comparing type names for
    /// every component of every frame would cost more than the walk.
    struct KindSlot {
        const std::type_info* type = nullptr;
        Kind kind = Kind::Other;
    };
    std::array<KindSlot, 64> recentKinds{};

    std::vector<SceneDrawList> sceneViews;
    std::vector<Group> groups;
    std::vector<std::size_t> order;
    std::vector<SpriteEntry> sprites;
    std::vector<SceneDrawList::Instance> scratch;
};

} // namespace Engine
