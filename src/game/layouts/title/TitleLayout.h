#pragma once

#include "engine/ui/EventTrigger.h"
#include "game/scene/title/TitleScene.h"

namespace Client::Game {

// The title screen built in code: a dark road of cubes drawn flat behind
// the game's name, and a blinking "TAP TO START" over a full-screen touch
// area.
class TitleLayout final {
public:
    static constexpr int SortingOrder = 10;
    static constexpr const char* GameTitle = "CUBE RUN";

    struct References {
        TitleScene* scene = nullptr;
        // Full-screen: its pointer-down starts the game.
        Engine::EventTrigger* touchArea = nullptr;
    };

    TitleLayout() = delete;

    static References Build();
};

} // namespace Client::Game
