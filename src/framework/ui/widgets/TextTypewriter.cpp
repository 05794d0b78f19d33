/*
 * Types a text out by showing a growing prefix of its decoded characters. Play resets the state
 * and shows nothing yet; Update reveals characters and reports the end.
 */
#include "framework/ui/widgets/TextTypewriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Utf8.h"

namespace Client::Framework {

void TextTypewriter::Play(const std::string& fullText)
{
    if (!target) {
        target = gameObject().GetComponent<Engine::Text>();
    }
    characters = Engine::Utf8::Decode(fullText);
    time = 0.0f;
    shown = 0;
    playing = true;
    _Show();
}

void TextTypewriter::Update()
{
    if (!playing) {
        return;
    }
    time += Engine::Time::deltaTime();
    // Leftover time carries over: at 0.05 s per character, a 0.12 s frame reveals two and keeps
    // 0.02 s.
    while (shown < static_cast<int>(characters.size()) && time >= characterInterval) {
        time -= characterInterval;
        shown += 1;
    }
    _Show();
    if (shown >= static_cast<int>(characters.size())) {
        // Cleared before the callback, so that a Play made inside it stays in force.
        playing = false;
        // A copy: the listener may start the next caption.
        Engine::Callback<void()> finished = onFinished;
        if (finished) {
            finished();
        }
    }
}

void TextTypewriter::_Show()
{
    if (Engine::Text* text = target.Get()) {
        text->text = Engine::Utf8::Encode(std::u32string_view(characters).substr(0, static_cast<std::size_t>(shown)));
    }
}

} // namespace Client::Framework
