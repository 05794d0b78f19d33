#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/SceneDrawList.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The headless renderer's 3D pass: draws scene views into a picture of the
/// design screen on the CPU, with a depth buffer, back-face culling,
/// clipping at the near plane, the directional light, ambient and fog of the
/// GL pass, so headless screenshots show the road as the window does.
/// Textures are sampled at the nearest texel and shading is per triangle,
/// so pictures match the GL ones in content, not to the pixel.
class SoftwareScenePass final {
public:
    SoftwareScenePass(int width, int height);
    SoftwareScenePass(const SoftwareScenePass&) = delete;
    SoftwareScenePass& operator=(const SoftwareScenePass&) = delete;
    SoftwareScenePass(SoftwareScenePass&&) = delete;
    SoftwareScenePass& operator=(SoftwareScenePass&&) = delete;
    ~SoftwareScenePass() = default;

    /// Starts a frame: the picture becomes fully transparent.
    void BeginFrame();
    /// Draws one view, clearing as the view asks.
    void Draw(const SceneDrawList& list);
    /// The frame's picture (RGBA, rows top to bottom), made current by
    /// `Finish`.
    const Texture& Finish();
    /// Whether any view was drawn since `BeginFrame`.
    bool drewAnything() const { return drawn; }

private:
    struct ClipVertex {
        Vector4 clip{0.0f};
        Vector2 uv{0.0f};
        float viewDepth = 0.0f;
    };
    struct DrawState {
        const Texture* texture = nullptr;
        Color tint;
        float shade[3] = {1.0f, 1.0f, 1.0f};
        bool fog = false;
        bool blended = false;
        bool depthWrite = true;
        bool twoSided = false;
        const SceneLighting* lighting = nullptr;
    };

    void _DrawTriangle(const ClipVertex (&triangle)[3], const DrawState& state);
    void _Rasterise(const ClipVertex* vertices, const DrawState& state);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> color;
    std::vector<float> depth;
    Texture picture;
    bool drawn = false;
};

} // namespace Engine
