#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

class GameObject;

/// Delivery of clip events to the receivers on an object.
class AnimationEvents final {
public:
    /// Frame times summed up land a hair before or after a key time; within
    /// this many seconds a time counts as reached.
    static constexpr float Tolerance = 1e-5f;

    /// Calls every `IAnimationEventReceiver` component of `target` with the
    /// clip's events whose time lies in (from, to], or [from, to] with
    /// `inclusiveFrom`. Stops once the object is switched off (an
    /// "ActiveFalse" event). Returns false when it stopped early.
    static bool Fire(GameObject& target, const AnimationClip& clip, float from, float to, bool inclusiveFrom);
};

} // namespace Engine
