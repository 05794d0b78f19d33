/*
 * Runs a caption from typing to callback. Play hands the text to the typewriter, whose end calls
 * OnCompleted; that starts a task which waits, calls back and then hides the element.
 */
#include "framework/ui/widgets/TextEffectObserver.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Client::Framework {

void TextEffectObserver::SetText(const std::string& value)
{
    caption = value;
    if (Engine::Text* shown = text.Get()) {
        shown->text = value;
    }
}

void TextEffectObserver::Play(Callback completed, float delay)
{
    cachedGameObject().SetActive(true);
    onCompleted = std::move(completed);
    afterDelay = delay;
    TextTypewriter* typewriter = animator.Get();
    if (!typewriter) {
        Engine::Log::Warning("TextEffectObserver: " + cachedGameObject().name + " has no text animation");
        // Without an animation the end is reported anyway, so the caller still gets its callback.
        OnCompleted();
        return;
    }
    typewriter->onFinished = {this, &TextEffectObserver::OnCompleted};
    // With no caption set, the text already in the component is typed.
    typewriter->Play(caption.empty() && text ? text->text : caption);
}

void TextEffectObserver::OnCompleted()
{
    StartTask(_FinishAfterDelay());
}

Engine::Task TextEffectObserver::_FinishAfterDelay()
{
    if (afterDelay > 0.0f) {
        co_await Engine::Seconds(afterDelay);
    }
    Callback completed = onCompleted;
    completed();
    cachedGameObject().SetActive(false);
}

} // namespace Client::Framework
