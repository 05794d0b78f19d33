#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/ui/dialog/DialogManager.h"
#include "framework/ui/dialog/InputTextDialog.h"
#include "framework/ui/dialog/TextDialog.h"
#include "framework/ui/dialog/YesNoDialog.h"

namespace Client::Game {

// The general dialogs of every scene, built in code: an OK dialog, a yes/no
// dialog and a text-input dialog, each a full-screen dimmer with a panel
// whose height follows its texts, opened and closed by the animation states
// "Open" and "Close" (and "OpenNoAnime").
class DialogLayout final {
public:
    // Resource paths of the dialog templates.
    static constexpr const char* OkDialogTemplateName = "Templates/UI/Dialog/OkDialog";
    static constexpr const char* YesNoDialogTemplateName = "Templates/UI/Dialog/YesNoDialog";
    static constexpr const char* InputDialogTemplateName = "Templates/UI/Dialog/InputDialog";
    // The sprite sheet of the panel and button art.
    static constexpr const char* SpriteSheetName = "Sprites/UI/Dialog";
    // Canvas order of the dialogs: above every screen.
    static constexpr int SortingOrder = 100;
    // Design width of a panel.
    static constexpr float PanelWidth = 560.0f;

    DialogLayout() = delete;

    // Registers the three templates (once per process; later calls return
    // what is registered).
    static void RegisterTemplates();

    // Builds the scene's dialog canvas under `parent` (a root canvas when
    // null) with one instance of each template, all inactive, and binds them
    // to the scene's dialog manager, which it returns.
    static Framework::DialogManager& Build(Engine::Transform* parent = nullptr);

    static Engine::GameObject& BuildOkDialog(Engine::Transform* parent);
    static Engine::GameObject& BuildYesNoDialog(Engine::Transform* parent);
    static Engine::GameObject& BuildInputDialog(Engine::Transform* parent);
};

} // namespace Client::Game
