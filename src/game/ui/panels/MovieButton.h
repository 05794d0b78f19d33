#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/ui/widgets/ButtonInteractObserver.h"

namespace Client::Game {

// A button that plays a rewarded video, or shows how long until the next
// one may be watched.
class MovieButton final : public Framework::SystemBehaviour {
public:
    MovieButton() = default;
    MovieButton(const MovieButton&) = delete;
    MovieButton& operator=(const MovieButton&) = delete;
    ~MovieButton() override = default;

    Engine::Ref<Framework::ButtonInteractObserver> button;
    Engine::Ref<Engine::GameObject> heartIcon;
    // The speech bubble that says a video is ready.
    Engine::Ref<Engine::GameObject> bubble;
    // The waiting time, as minutes and seconds.
    Engine::Ref<Engine::Text> timeText;
    // Every label of the button.
    std::vector<Engine::Ref<Engine::Text>> textList;
    Engine::Color readyColor = Engine::Color::White();
    Engine::Color waitColor{0.5f, 0.5f, 0.5f, 1.0f};

    // `restTime` seconds until a video may be watched again; 0 or less:
    // watchable now, if the ad network has one ready.
    void Set(int restTime);

private:
    void _Apply(bool clickable, bool showHeart, bool showBubble, bool showTime, const Engine::Color& textColor);
};

} // namespace Client::Game
