#pragma once

#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

namespace Engine {

class Renderer;

/// Immediate-mode drawing for `OnGUI` hooks, in GUI coordinates (design
/// pixels, origin at the top left, y down).
class Gui final {
public:
    static void DrawTexture(const RectF& rect, const Texture& texture, const Color& tint);
    /// The renderer the GUI pass draws into (null: draws are dropped, as in
    /// plain unit tests without a renderer).
    static void SetTarget(Renderer* renderer);
    static Renderer* target();
};

} // namespace Engine
