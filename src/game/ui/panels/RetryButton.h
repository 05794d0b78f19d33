#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/ui/widgets/ButtonInteractObserver.h"

namespace Client::Game {

// The continue button of the failure panel: the seconds left and the
// countdown ring around it.
class RetryButton final : public Framework::SystemBehaviour {
public:
    RetryButton() = default;
    RetryButton(const RetryButton&) = delete;
    RetryButton& operator=(const RetryButton&) = delete;
    ~RetryButton() override = default;

    // The seconds shown.
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Text> buttonText;
    // A fill image: the countdown ring.
    Engine::Ref<Engine::Image> buttonImage;
    // The clickable button.
    Engine::Ref<Framework::ButtonInteractObserver> retryButton;

    // Shows `time` rounded up to whole seconds and fills the ring to
    // `percent` (0..1).
    void OnUpdate(float time, float percent);
    // Makes the button clickable or not; it stays on screen either way.
    void SetActive(bool active) override;
};

} // namespace Client::Game
