/*
 * Hands the timing of a tween over to two stored functions, one capturing the start value and the
 * other showing the value at an eased progress.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <utility>

namespace Engine {

Tweener::Tweener(float seconds, Startup startupFunction, Apply applyFunction)
    : duration(std::max(0.0f, seconds))
    , startup(std::move(startupFunction))
    , apply(std::move(applyFunction))
{
}

void Tweener::_Startup()
{
    if (startup) {
        startup();
    }
}

void Tweener::_Render(int /*cycle*/, float t)
{
    if (apply) {
        apply(t);
    }
}

void Tweener::_Rewind()
{
    if (apply) {
        apply(0.0f);
    }
}

} // namespace Engine
