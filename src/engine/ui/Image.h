#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows a sprite (or a plain colour without one) in its rect.
///
/// `Sliced` keeps the sprite's borders at their pixel size and stretches the
/// middle (nine slices); `Filled` shows the part `fillAmount` of the sprite,
/// growing horizontally, vertically or as a radial sweep of 360 degrees
/// (progress gauges, countdown rings).
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// `fillOrigin` values for each method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// One of the origin enums above, as int, for the fill method.
    int fillOrigin = 0;
    /// 0..1 (clamped when drawn).
    float fillAmount = 1.0f;
    /// Radial fills sweep clockwise from the origin when true.
    bool fillClockwise = true;
    /// Simple and filled images keep the sprite's aspect, centred in the rect.
    bool preserveAspect = false;
    /// Slice borders in sprite pixels: left, bottom, right, top.
    Vector4 border{0.0f};
    /// Sprite pixels per canvas unit for the sliced borders.
    float pixelsPerUnit = 1.0f;

    /// Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh) override;

private:
    RectF _DrawRect();
    void _Simple(UiMesh& mesh, const RectF& drawRect, const RectF& uv);
    void _Sliced(UiMesh& mesh, const RectF& drawRect, const RectF& uv);
    void _Filled(UiMesh& mesh, const RectF& drawRect, const RectF& uv);
};

} // namespace Engine
