#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Clips the drawing and the hit tests of the elements below its object to
/// its rect's screen bounds (scroll views, masked panels). Masks nest: an
/// element is clipped to every enabled mask above it.
class RectMask2D final : public Component {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = delete;
    RectMask2D& operator=(const RectMask2D&) = delete;
    RectMask2D(RectMask2D&&) = delete;
    RectMask2D& operator=(RectMask2D&&) = delete;
    ~RectMask2D() override = default;
};

} // namespace Engine
