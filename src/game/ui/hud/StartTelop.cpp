/*
 * Sets both texts before either effect starts; only the title's effect carries the completion
 * callback.
 */
#include "game/ui/hud/StartTelop.h"

#include <utility>

namespace Client::Game {

void StartTelop::Play(const std::string& title, const std::string& missionText, Callback onCompleted)
{
    if (Framework::TextEffectObserver* caption = telop.Get()) {
        caption->SetText(title);
    }
    if (Framework::TextEffectObserver* line = mission.Get()) {
        line->SetText(missionText);
    }
    // Without a title caption the callback runs at once, so a caller waiting for it still
    // continues.
    if (Framework::TextEffectObserver* caption = telop.Get()) {
        caption->Play(std::move(onCompleted), 0.0f);
    } else if (onCompleted) {
        onCompleted();
    }
    if (Framework::TextEffectObserver* line = mission.Get(); line && !missionText.empty()) {
        line->Play(nullptr, 0.0f);
    }
}

} // namespace Client::Game
