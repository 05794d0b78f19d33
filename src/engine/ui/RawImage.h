#pragma once

#include <memory>

#include "engine/render/RectF.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows a window of a texture in its rect (render targets, GIF frames,
/// masks).
class RawImage final : public Graphic {
public:
    /// Null draws plain `color`.
    std::shared_ptr<const Texture> texture;
    /// The window of the texture shown, in texture coordinates with the
    /// origin at the bottom left and y up (as screen positions); (0, 0, 1, 1)
    /// is the whole texture. Windows beyond 0..1 repeat the edge texels.
    RectF uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void PopulateMesh(UiMesh& mesh) override;
};

} // namespace Engine
