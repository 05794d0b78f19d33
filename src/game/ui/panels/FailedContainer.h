#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/core/util/EnumNames.h"
#include "game/ui/panels/CanvasGroupObserver.h"
#include "game/ui/panels/RetryButton.h"

namespace Client::Game {

// The failure panel: a continue button with a countdown. Choosing it
// (confirmed by the player for their first continues) hands over to the play
// scene; letting the countdown run out tells the play scene so.
class FailedContainer final : public Framework::SystemBehaviour {
public:
    enum class SaveKey { RetryCount = 0 };
    static constexpr auto SaveKeyNames
        = Framework::Core::EnumNames<SaveKey>::Of(CUBERUN_ENUM_NAME(SaveKey, RetryCount));

    using Callback = Engine::Callback<void()>;

    // Seconds of the countdown.
    static constexpr float DispDuration = 5.0f;
    // Seconds the panel takes to appear.
    static constexpr float FadeDuration = 0.5f;
    // Continues taken before the confirmation is no longer asked.
    static constexpr int ConfirmedRetryCount = 2;

    FailedContainer() = default;
    FailedContainer(const FailedContainer&) = delete;
    FailedContainer& operator=(const FailedContainer&) = delete;
    ~FailedContainer() override = default;

    Engine::Ref<CanvasGroupObserver> canvasGroup;
    Engine::Ref<RetryButton> retryButton;
    Callback onRetry;
    Callback onCountFinished;

    float remainTime = 0.0f;
    bool enableTimeCount = false;

    // Shows the panel with a full countdown; the count starts and the button
    // becomes clickable once the panel has faded in.
    void Play();
    // One frame of the countdown.
    void OnUpdate();
    // The continue button's click.
    void OnClickRetry();
    // Takes the continue: counts it, hides the panel and calls `onRetry`.
    void PlayMovie();

    static int GetRetryCount();

private:
    void _ShowTime();
};

} // namespace Client::Game
