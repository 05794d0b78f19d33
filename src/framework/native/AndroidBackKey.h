#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "framework/core/SceneSingleton.h"

namespace Client::Framework {

/// What the back key does in the current scene. The back key arrives as the
/// escape key (the phone's back button is mapped onto it); in the frame it
/// goes down, `onPress` runs.
class AndroidBackKey final : public SceneSingleton<AndroidBackKey> {
public:
    using Action = Engine::Callback<void()>;

    /// The scene's back action; a do-nothing action by default.
    Action onPress;

    /// Sets the back action (an empty one means nothing happens).
    void Set(Action action);
    /// Back to doing nothing.
    void Reset();

    void Update() override;
};

} // namespace Client::Framework
