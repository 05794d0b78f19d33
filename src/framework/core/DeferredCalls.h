#pragma once

#include <functional>

#include "engine/core/Callback.h"

namespace Client::Framework {

/// Runs an action after one frame or after some seconds of scaled game time.
///
/// The calls run as tasks of a host object that survives scene loads, so they
/// outlive the scene that asked for them.
class DeferredCalls final {
public:
    using Action = Engine::Callback<void()>;

    static void CallWaitForOneFrame(Action act);
    /// Zero or less runs `act` at once, before returning.
    static void CallWaitForSeconds(float seconds, Action act);
};

} // namespace Client::Framework
