#pragma once

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "game/ui/hud/GameContainer.h"
#include "game/ui/hud/StageProgressGauge.h"
#include "game/ui/hud/TapEffectManager.h"
#include "game/ui/hud/TelopContainer.h"
#include "game/ui/panels/FailedContainer.h"
#include "game/ui/panels/ResultContainer.h"

namespace Client::Game {

// The play screen's interface, built in code on its own canvas: from the
// bottom up the touch area, the game-over cover, the progress gauge, the menu
// button, the telops, the failure and result panels and the tap effects.
class HudLayout final {
public:
    // The objects the play scene binds to. The panels' own buttons are wired
    // to their containers already.
    struct References {
        Engine::Canvas* canvas = nullptr;
        // Full-screen, below everything: its pointer-down is a touch on the
        // play area.
        Engine::EventTrigger* playArea = nullptr;
        GameContainer* gameContainer = nullptr;
        TelopContainer* telopContainer = nullptr;
        StageProgressGauge* progressGauge = nullptr;
        TapEffectManager* tapEffectManager = nullptr;
        FailedContainer* failedContainer = nullptr;
        ResultContainer* resultContainer = nullptr;
        Engine::Button* menuButton = nullptr;
    };

    // Resource path of the tap effect's template.
    static constexpr const char* TapEffectTemplateName = "Templates/UI/TapEffect";
    // Canvas order of the play screen's interface: above the world, below
    // dialogs.
    static constexpr int SortingOrder = 10;

    HudLayout() = delete;

    // Builds the interface under `parent` (a root canvas when null), creates
    // the scene's event system when it has none, registers the tap effect's
    // template and acquires the scene's tap effect manager.
    static References Build(Engine::Transform* parent = nullptr);
    // Registers the tap effect template once per process and returns it.
    static const Engine::Template* RegisterTapEffect();
};

} // namespace Client::Game
