/*
 * Play sets the starting opacity and stores the fade's settings, and Update then moves the opacity
 * a little each frame until it reaches the other end. The fade state links the two: while it is
 * None, Update does nothing.
 */
#include "game/ui/panels/CanvasGroupObserver.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Client::Game {

Engine::CanvasGroup& CanvasGroupObserver::group()
{
    if (!cachedGroup) {
        Engine::GameObject& object = cachedGameObject();
        Engine::CanvasGroup* found = object.GetComponent<Engine::CanvasGroup>();
        cachedGroup = found ? found : &object.AddComponent<Engine::CanvasGroup>();
    }
    return *cachedGroup;
}

// Calling this during a fade replaces it, and the earlier fade's callback is dropped without being
// called.
void CanvasGroupObserver::Play(bool isFadeOut, float duration, bool ignoreTimeScale, Callback onFinished)
{
    group().alpha = isFadeOut ? 1.0f : 0.0f;
    _duration = duration;
    _ignoreTimeScale = ignoreTimeScale;
    _onFinished = std::move(onFinished);
    _fadeState = isFadeOut ? FadeState::FadeOut : FadeState::FadeIn;
}

void CanvasGroupObserver::Update()
{
    if (_fadeState == FadeState::None) {
        return;
    }
    Engine::CanvasGroup& canvasGroup = group();
    const float direction = _fadeState == FadeState::FadeOut ? -1.0f : 1.0f;
    const float frame = _ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    // A zero duration ends the fade in its first step instead of dividing by
    // zero into an opacity that is not a number.
    const float step = _duration > 0.0f ? frame / _duration : 1.0f;
    // With a duration of 0.5 and a frame of 0.1 seconds the step is 0.2, so a fade takes about
    // five frames.
    canvasGroup.alpha += step * direction;
    if (canvasGroup.alpha > 0.0f && canvasGroup.alpha < 1.0f) {
        return;
    }
    canvasGroup.alpha = std::clamp(canvasGroup.alpha, 0.0f, 1.0f);
    _fadeState = FadeState::None;
    // State and callback are cleared before the call, so the callback may start a new fade with
    // Play without having it wiped afterwards.
    if (Callback finished = std::exchange(_onFinished, nullptr)) {
        finished();
    }
}

} // namespace Client::Game
