#pragma once

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/layouts/hud/HudLayout.h"
#include "game/ui/menu/MenuContainer.h"
#include "game/ui/menu/MenuDialog.h"
#include "game/ui/menu/StageSelectMenuContainer.h"

namespace Client::Game {

class GameScene;

// The menu panels built in code: the stage select menu, the menu dialog
// with its button template, and the in-run menu.
class MenuLayout final {
public:
    static constexpr const char* MenuButtonTemplateName = "Templates/UI/Menu/MenuButton";
    // Canvas order of the in-run menu: above the play screen, below dialogs.
    static constexpr int RunMenuSortingOrder = 20;
    // Canvas order of the menu dialog: above the screens' menus, below the
    // general dialogs it opens.
    static constexpr int MenuDialogSortingOrder = 50;

    MenuLayout() = delete;

    // The menu button template of the menu dialog, registered once.
    static const Engine::Template* MenuButtonTemplate();

    // The stage select menu under `parent`, closed. `menuDialog` (may be
    // null) is opened by the panel's "more" entry.
    static StageSelectMenuContainer& BuildStageSelectMenu(Engine::Transform& parent, MenuDialog* menuDialog);
    // The menu dialog on its own canvas, closed.
    static MenuDialog& BuildMenuDialog();
    // The in-run menu on its own canvas, closed, bound to the run: opening
    // it (the back key during a run) pauses the run until it closes.
    static MenuContainer& BuildRunMenu(GameScene& scene, const HudLayout::References& hud);
    // The same with the part of the play screen that hides while the menu is
    // open given directly (may be null).
    static MenuContainer& BuildRunMenu(GameScene& scene, Engine::GameObject* hiddenWhileOpen);
};

} // namespace Client::Game
