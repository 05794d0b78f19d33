#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/ui/widgets/TextTypewriter.h"

namespace Client::Framework {

/// An animated caption: shows the element, plays its text animation and,
/// `afterDelay` seconds after the animation ended, calls back and hides.
class TextEffectObserver final : public SystemBehaviour {
public:
    using Callback = Engine::Callback<void()>;

    Engine::Ref<Engine::Text> text;
    /// The per-character animation of the layout.
    Engine::Ref<TextTypewriter> animator;
    float afterDelay = 0.0f;
    Callback onCompleted;

    void SetText(const std::string& value);
    /// Shows the element, keeps both values and starts the animation.
    void Play(Callback onCompleted, float afterDelay);
    /// Called by the text animation at its end.
    void OnCompleted();

private:
    Engine::Task _FinishAfterDelay();

    std::string caption;
};

} // namespace Client::Framework
