#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Client::Framework {

/// Reveals a text one character after another and reports its end: the
/// per-character text animation of captions.
class TextTypewriter final : public Engine::Component {
public:
    /// Null: the object's own text.
    Engine::Ref<Engine::Text> target;
    /// Seconds between two characters.
    float characterInterval = 0.05f;
    /// Called once when the last character shows.
    Engine::Callback<void()> onFinished;

    /// Starts revealing `fullText` from nothing.
    void Play(const std::string& fullText);
    bool IsPlaying() const { return playing; }
    int shownCharacters() const { return shown; }

    void Update() override;

private:
    void _Show();

    std::u32string characters;
    float time = 0.0f;
    int shown = 0;
    bool playing = false;
};

} // namespace Client::Framework
