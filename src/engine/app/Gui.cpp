/*
 * Forwards GUI texture draws to one process-wide renderer pointer, which is borrowed: it must be
 * reset before that renderer is destroyed.
 */
#include "engine/app/Gui.h"

#include "engine/render/Renderer.h"

namespace Engine {

namespace {
Renderer* guiTarget = nullptr;
}

void Gui::DrawTexture(const RectF& rect, const Texture& texture, const Color& tint)
{
    if (guiTarget) {
        guiTarget->DrawScreenTexture(rect, texture, tint);
    }
}

void Gui::SetTarget(Renderer* renderer)
{
    guiTarget = renderer;
}

Renderer* Gui::target()
{
    return guiTarget;
}

} // namespace Engine
