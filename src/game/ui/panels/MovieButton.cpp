/*
 * Switches the button between three looks: ready, no video available, and waiting with the
 * remaining time. Set picks the look from the rest time and the ad state, and _Apply puts it on
 * whichever widgets are assigned.
 */
#include "game/ui/panels/MovieButton.h"

#include "framework/ads/Ads.h"
#include "framework/core/util/Utility.h"

namespace Client::Game {

void MovieButton::Set(int restTime)
{
    // Ad readiness is read only during this call, so Set must be called again to pick up a change.
    // With no video ready the heart stays visible, but the button is disabled and its texts take
    // the wait colour.
    if (restTime <= 0) {
        const bool ready = Framework::Ads::IsRewardReady();
        _Apply(ready, true, ready, false, ready ? readyColor : waitColor);
        return;
    }
    if (Engine::Text* label = timeText.Get()) {
        label->text = Framework::Core::Utility::UnixToMMSS(restTime);
    }
    _Apply(false, false, false, true, waitColor);
}

void MovieButton::_Apply(bool clickable, bool showHeart, bool showBubble, bool showTime, const Engine::Color& textColor)
{
    // The button recolours its own texts; ours are set after it so they win.
    if (Framework::ButtonInteractObserver* observer = button.Get()) {
        observer->SetActive(clickable);
    }
    if (Engine::GameObject* heart = heartIcon.Get()) {
        heart->SetActive(showHeart);
    }
    if (Engine::GameObject* speech = bubble.Get()) {
        speech->SetActive(showBubble);
    }
    if (Engine::Text* label = timeText.Get()) {
        label->gameObject().SetActive(showTime);
    }
    for (const Engine::Ref<Engine::Text>& label : textList) {
        if (Engine::Text* text = label.Get()) {
            text->color = textColor;
        }
    }
}

} // namespace Client::Game
