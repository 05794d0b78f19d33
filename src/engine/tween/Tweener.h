#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

/// A tween of one value: a start-up that captures the start value when the
/// first cycle begins, and a setter that shows the value at an eased
/// progress (0 the start value, 1 the target).
///
/// The factories of `Tweens` build these for moves, rotations, scales,
/// fades, shakes, paths and plain values.
class Tweener final : public Tween {
public:
    using Startup = std::function<void()>;
    using Apply = std::function<void(float eased)>;

    Tweener(float duration, Startup startup, Apply apply);

protected:
    float _CycleDuration() const override { return duration; }
    void _Startup() override;
    void _Render(int cycle, float t) override;
    void _Rewind() override;

private:
    float duration = 0.0f;
    Startup startup;
    Apply apply;
};

} // namespace Engine
