#pragma once

namespace Engine {

/// Ease curves of the tween manager: a map of the linear progress t in 0..1
/// onto the eased progress, 0 at t = 0 and 1 at t = 1 (back and elastic
/// curves overshoot in between).
class Ease final {
public:
    enum class Type {
        Linear,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InSine,
        OutSine,
        InOutSine,
        InExpo,
        OutExpo,
        InOutExpo,
        InBack,
        OutBack,
        InOutBack,
        InElastic,
        OutElastic,
        InOutElastic,
        InBounce,
        OutBounce,
        InOutBounce,
    };

    /// The ease tweens get unless told otherwise.
    static constexpr Type Default = Type::OutQuad;

    /// The eased progress of `t`; `t` is clamped to 0..1 first.
    static float Evaluate(Type type, float t);
    /// The curve's name ("Linear", "InQuad", ...), for logs.
    static const char* Name(Type type);
};

} // namespace Engine
