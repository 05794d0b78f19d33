#include "game/ui/hud/GameContainer.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace Client::Game {

void GameContainer::PlayTelop(TelopContainer::Telop telop, Callback onCompleted, const std::string& text)
{
    if (TelopContainer* telops = telopContainer.Get()) {
        telops->Play(telop, std::move(onCompleted), text, 0.0f);
    }
}

void GameContainer::FadeIn(Callback onCompleted)
{
    _Fade(0.0f, std::move(onCompleted));
}

void GameContainer::FadeOut(Callback onCompleted)
{
    _Fade(1.0f, std::move(onCompleted));
}

void GameContainer::_Fade(float alpha, Callback onCompleted)
{
    // A new fade takes the cover over from wherever the running one left it;
    // the running one's caller is still told it is over, so no flow that
    // waits for it is left hanging.
    if (Engine::Tween* running = fadeTween.Get(); running && running->IsActive()) {
        running->Kill(false);
    }
    if (Callback previous = std::exchange(pendingFade, nullptr)) {
        previous();
    }
    Engine::Image* cover = gameOverFadeImage.Get();
    if (!cover) {
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    pendingFade = std::move(onCompleted);
    Engine::Tweener& tween = Engine::Tweens::Fade(*cover, alpha, FadeDuration);
    // The tween is linked to the cover it writes to; the callback is bound
    // to the container.
    tween.OnComplete({this, [this] { std::exchange(pendingFade, nullptr)(); }});
    fadeTween = &tween;
}

} // namespace Client::Game
