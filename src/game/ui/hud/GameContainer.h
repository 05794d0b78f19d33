#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/core/SystemBehaviour.h"
#include "game/ui/hud/TelopContainer.h"

namespace Client::Game {

// The play screen's overlay as the play scene sees it: the telops and the
// game-over cover that darkens the road at a failure.
class GameContainer final : public Framework::SystemBehaviour {
public:
    using Callback = Engine::Callback<void()>;

    // Seconds the cover takes to clear or to close.
    static constexpr float FadeDuration = 1.5f;

    GameContainer() = default;
    GameContainer(const GameContainer&) = delete;
    GameContainer& operator=(const GameContainer&) = delete;
    ~GameContainer() override = default;

    Engine::Ref<TelopContainer> telopContainer;
    // A full-screen image whose opacity is animated.
    Engine::Ref<Engine::Image> gameOverFadeImage;

    void PlayTelop(TelopContainer::Telop telop, Callback onCompleted, const std::string& text);
    // The cover fades to transparent, then `onCompleted`.
    void FadeIn(Callback onCompleted);
    // The cover fades to opaque, then `onCompleted`.
    void FadeOut(Callback onCompleted);

private:
    void _Fade(float alpha, Callback onCompleted);

    Engine::Ref<Engine::Tween> fadeTween;
    Callback pendingFade;
};

} // namespace Client::Game
