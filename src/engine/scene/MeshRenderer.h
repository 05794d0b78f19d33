#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Draws the mesh of the object's `MeshFilter` with a material, as seen by
/// every camera whose culling mask holds `layer`.
///
/// Renderers whose mesh, texture and lighting flags agree are cast into one
/// instanced batch. The per-object colour (alpha included) and texture
/// window travel with each instance, so fading one cube does not split the
/// road's batch; a per-object main texture does, into the batch of that
/// texture. An object with an alpha below 1 is blended; fully transparent
/// pixels are never drawn.
class MeshRenderer final : public Component {
public:
    /// Shared by every renderer made from one template; null draws white.
    std::shared_ptr<const Material> sharedMaterial;
    /// This object's colour, multiplied into the material's.
    Color color = Color::White();
    /// This object's main texture in place of the material's (null: the
    /// material's).
    std::shared_ptr<const Texture> mainTexture;
    /// The window of the texture the mesh's 0..1 coordinates map into.
    RectF uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    /// 0..31, tested against each camera's culling mask.
    int layer = 0;

    void SetAlpha(float alpha) { color.a = alpha; }
    /// The material's colour times this object's.
    Color EffectiveColor() const;
    /// This object's texture, else the material's, else plain white.
    const Texture& EffectiveTexture() const;
    bool lit() const { return !sharedMaterial || sharedMaterial->lit; }
    bool fog() const { return !sharedMaterial || sharedMaterial->fog; }
};

} // namespace Engine
