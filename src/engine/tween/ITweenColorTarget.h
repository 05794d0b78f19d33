#pragma once

#include "engine/render/Color.h"

namespace Engine {

/// Something with a colour that fades and colour tweens can drive (interface
/// images and texts, sprite models).
///
/// When the implementing class is also an `Object` (every component is), its
/// tweens die with it.
class ITweenColorTarget {
public:
    virtual ~ITweenColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

} // namespace Engine
