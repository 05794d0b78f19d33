#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An interface rectangle whose anchored position tweens and shakes can
/// drive.
///
/// When the implementing class is also an `Object` (every component is), its
/// tweens die with it.
class ITweenAnchoredTarget {
public:
    virtual ~ITweenAnchoredTarget() = default;
    virtual Vector2 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vector2 position) = 0;
};

} // namespace Engine
