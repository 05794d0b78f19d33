#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// Fades the group opacity of the panel it sits on.
class CanvasGroupObserver final : public Framework::SystemBehaviour {
public:
    enum class FadeState { None = 0, FadeIn = 1, FadeOut = 2 };
    using Callback = Engine::Callback<void()>;

    CanvasGroupObserver() = default;
    CanvasGroupObserver(const CanvasGroupObserver&) = delete;
    CanvasGroupObserver& operator=(const CanvasGroupObserver&) = delete;
    ~CanvasGroupObserver() override = default;

    // Starts from opaque (fade-out) or transparent (fade-in) and reaches the
    // other end in `duration` seconds, unscaled when `ignoreTimeScale`; then
    // `onFinished` (when set).
    void Play(bool isFadeOut, float duration, bool ignoreTimeScale, Callback onFinished);

    // The panel's group, made when the panel has none.
    Engine::CanvasGroup& group();
    FadeState fadeState() const { return _fadeState; }

    void Update() override;

private:
    Engine::Ref<Engine::CanvasGroup> cachedGroup;
    FadeState _fadeState = FadeState::None;
    float _duration = 0.0f;
    bool _ignoreTimeScale = true;
    Callback _onFinished;
};

} // namespace Client::Game
