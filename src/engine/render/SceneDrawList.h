#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The light of a 3D view: one directional light plus ambient, and linear
/// fog by distance in front of the camera towards the view's clear colour.
struct SceneLighting final {
    /// The direction the light travels in (world space; normalised on use).
    Vector3 direction{0.35f, -0.85f, 0.4f};
    Color lightColor{0.72f, 0.72f, 0.70f, 1.0f};
    Color ambientColor{0.42f, 0.42f, 0.46f, 1.0f};
    bool fogEnabled = true;
    Color fogColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Camera-space depths where the fog starts and where it hides all.
    float fogStart = 14.0f;
    float fogEnd = 40.0f;
};

/// One camera's view of the 3D scene for one frame, as the renderers draw
/// it: the camera's matrices and clear, then batches in order. Every batch is
/// one draw call of one mesh with one texture, repeated for each of its
/// instances (a model matrix, a colour that multiplies the texel, and the
/// texture window the mesh's 0..1 coordinates are mapped into).
///
/// Within a batch, instances are drawn in the order given; a list built by
/// the scene pass puts blended ones far to near. Meshes and textures named
/// by a batch must stay alive until the renderer's frame ends.
class SceneDrawList final {
public:
    struct Instance final {
        Matrix4 model{1.0f};
        Color color = Color::White();
        /// A negative width or height mirrors the texture.
        RectF uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    };

    struct Batch final {
        const Mesh* mesh = nullptr;
        const Texture* texture = nullptr;
        bool lit = true;
        bool fog = true;
        /// Alpha-blended (some instance is not fully opaque, or the texture
        /// has transparent texels); opaque batches are written without
        /// blending.
        bool blended = false;
        /// Draw back faces too (sprites, quads seen from both sides).
        bool twoSided = false;
        /// Write depth; sprites over the road test depth without writing it.
        bool depthWrite = true;
        std::uint32_t firstInstance = 0;
        std::uint32_t instanceCount = 0;
    };

    SceneDrawList() = default;
    SceneDrawList(const SceneDrawList&) = default;
    SceneDrawList& operator=(const SceneDrawList&) = default;
    SceneDrawList(SceneDrawList&&) noexcept = default;
    SceneDrawList& operator=(SceneDrawList&&) noexcept = default;
    ~SceneDrawList() = default;

    /// Empties the batches, keeping their storage for the next frame.
    void Clear();
    /// Appends a batch of `instances` drawn with `batch`'s mesh, texture and
    /// flags (its instance range is filled in). A batch without a mesh or a
    /// texture, or with no instances, is dropped.
    void AddBatch(const Batch& batch, std::span<const Instance> instances);

    const std::vector<Batch>& batches() const { return batchList; }
    const std::vector<Instance>& instances() const { return instanceList; }
    std::span<const Instance> InstancesOf(const Batch& batch) const
    {
        return std::span<const Instance>(instanceList).subspan(batch.firstInstance, batch.instanceCount);
    }

    /// World to camera space (left-handed, +z in front of the camera).
    Matrix4 view{1.0f};
    /// Camera space to clip space.
    Matrix4 projection{1.0f};
    /// The first view of a frame clears colour and depth; later ones clear
    /// depth only, so they draw over it.
    bool clearColorBuffer = true;
    Color clearColor = Color::Black();
    SceneLighting lighting;

private:
    std::vector<Batch> batchList;
    std::vector<Instance> instanceList;
};

} // namespace Engine
