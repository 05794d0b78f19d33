#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

/// How a mesh's surface looks: a main texture multiplied by a colour, lit by
/// the scene's directional light or not, faded into the fog or not.
///
/// Renderers that share one material (and one mesh) are drawn together in
/// one instanced batch; per-object colour and alpha travel with each
/// instance, so changing them never splits a batch.
struct Material final {
    /// Null draws the plain white texture.
    std::shared_ptr<const Texture> mainTexture;
    Color color = Color::White();
    /// Shaded by the directional light plus ambient; off for skies, far
    /// backgrounds and effects.
    bool lit = true;
    /// Fades towards the camera's background colour with distance.
    bool fog = true;
};

} // namespace Engine
