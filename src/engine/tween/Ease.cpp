/*
 * Turns linear tween progress into eased progress with the curves of the tweeny library. Evaluate
 * settles the two ends itself and picks a curve for what lies between, which _Run calls over the
 * range 0 to 1. Name gives the matching text for logs. Nothing is stored, so a result depends on
 * the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

#include <tweeny/easing.h>

namespace Engine {

namespace {

// Each library curve has a type of its own, hence the template. The float bounds 0 and 1 make the
// result the eased fraction itself, for example 0.25 for quadraticIn at t = 0.5.
template <typename Easing> float _Run(const Easing& easing, float t)
{
    return easing.run(t, 0.0f, 1.0f);
}

} // namespace

float Ease::Evaluate(Type type, float t)
{
    // The end points are pinned: some of the library's curves (the
    // exponential ones) are only approximately 0 and 1 there, and a tween
    // must land exactly on its target.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    using E = tweeny::easing;
    // The switch has no default, so a compiler that checks enum switches can point out a Type
    // added without a curve; Name needs the same addition.
    switch (type) {
    case Type::Linear:
        return _Run(E::linear, t);
    case Type::InQuad:
        return _Run(E::quadraticIn, t);
    case Type::OutQuad:
        return _Run(E::quadraticOut, t);
    case Type::InOutQuad:
        return _Run(E::quadraticInOut, t);
    case Type::InCubic:
        return _Run(E::cubicIn, t);
    case Type::OutCubic:
        return _Run(E::cubicOut, t);
    case Type::InOutCubic:
        return _Run(E::cubicInOut, t);
    case Type::InQuart:
        return _Run(E::quarticIn, t);
    case Type::OutQuart:
        return _Run(E::quarticOut, t);
    case Type::InOutQuart:
        return _Run(E::quarticInOut, t);
    case Type::InSine:
        return _Run(E::sinusoidalIn, t);
    case Type::OutSine:
        return _Run(E::sinusoidalOut, t);
    case Type::InOutSine:
        return _Run(E::sinusoidalInOut, t);
    case Type::InExpo:
        return _Run(E::exponentialIn, t);
    case Type::OutExpo:
        return _Run(E::exponentialOut, t);
    case Type::InOutExpo:
        return _Run(E::exponentialInOut, t);
    // Back curves leave the 0 to 1 range: this one dips below 0 early on and OutBack passes 1
    // late, so callers must accept such values.
    case Type::InBack:
        return _Run(E::backIn, t);
    case Type::OutBack:
        return _Run(E::backOut, t);
    case Type::InOutBack:
        return _Run(E::backInOut, t);
    case Type::InElastic:
        return _Run(E::elasticIn, t);
    case Type::OutElastic:
        return _Run(E::elasticOut, t);
    case Type::InOutElastic:
        return _Run(E::elasticInOut, t);
    case Type::InBounce:
        return _Run(E::bounceIn, t);
    case Type::OutBounce:
        return _Run(E::bounceOut, t);
    case Type::InOutBounce:
        return _Run(E::bounceInOut, t);
    }
    // Reached only with a value outside the named ones, such as a cast integer; progress is then
    // linear.
    return t;
}

// Returns string literals, so the pointer stays valid for the whole run and must not be freed; an
// unnamed value gives a question mark, not null.
const char* Ease::Name(Type type)
{
    switch (type) {
    case Type::Linear:
        return "Linear";
    case Type::InQuad:
        return "InQuad";
    case Type::OutQuad:
        return "OutQuad";
    case Type::InOutQuad:
        return "InOutQuad";
    case Type::InCubic:
        return "InCubic";
    case Type::OutCubic:
        return "OutCubic";
    case Type::InOutCubic:
        return "InOutCubic";
    case Type::InQuart:
        return "InQuart";
    case Type::OutQuart:
        return "OutQuart";
    case Type::InOutQuart:
        return "InOutQuart";
    case Type::InSine:
        return "InSine";
    case Type::OutSine:
        return "OutSine";
    case Type::InOutSine:
        return "InOutSine";
    case Type::InExpo:
        return "InExpo";
    case Type::OutExpo:
        return "OutExpo";
    case Type::InOutExpo:
        return "InOutExpo";
    case Type::InBack:
        return "InBack";
    case Type::OutBack:
        return "OutBack";
    case Type::InOutBack:
        return "InOutBack";
    case Type::InElastic:
        return "InElastic";
    case Type::OutElastic:
        return "OutElastic";
    case Type::InOutElastic:
        return "InOutElastic";
    case Type::InBounce:
        return "InBounce";
    case Type::OutBounce:
        return "OutBounce";
    case Type::InOutBounce:
        return "InOutBounce";
    }
    return "?";
}

} // namespace Engine
