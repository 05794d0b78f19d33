/*
 * Works out the colour and texture a mesh is drawn with. Colours multiply per channel, so alphas
 * of 0.5 and 0.5 give 0.25.
 */
#include "engine/scene/MeshRenderer.h"

namespace Engine {

Color MeshRenderer::EffectiveColor() const
{
    const Color base = sharedMaterial ? sharedMaterial->color : Color::White();
    return Color{base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a};
}

const Texture& MeshRenderer::EffectiveTexture() const
{
    if (mainTexture) {
        return *mainTexture;
    }
    if (sharedMaterial && sharedMaterial->mainTexture) {
        return *sharedMaterial->mainTexture;
    }
    return *Texture::White();
}

} // namespace Engine
