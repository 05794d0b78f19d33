/*
 * Passes a countdown's state on to the linked text, ring image and button, skipping whichever
 * reference is not set.
 */
#include "game/ui/panels/RetryButton.h"

#include <cmath>
#include <string>

namespace Client::Game {

void RetryButton::OnUpdate(float time, float percent)
{
    if (Engine::Text* label = timeText.Get()) {
        // 2.1 seconds show as 3, and 0 appears only once no time is left.
        label->text = std::to_string(static_cast<int>(std::ceil(time)));
    }
    if (Engine::Image* ring = buttonImage.Get()) {
        ring->fillAmount = percent;
    }
}

void RetryButton::SetActive(bool active)
{
    if (Framework::ButtonInteractObserver* button = retryButton.Get()) {
        button->SetActive(active);
    }
}

} // namespace Client::Game
