#pragma once

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/debug/StageSelectSceneDebug.h"
#include "framework/ui/dialog/AnimationDialog.h"
#include "game/scene/stageselect/StageSelectScene.h"
#include "game/ui/menu/MenuDialog.h"

namespace Client::Game {

// The stage select screen built in code: header texts, the sliding pages
// with their frames, the arrows, the collection and menu buttons, the menu
// panel, the menu dialog and the scene's dialogs.
class StageSelectLayout final {
public:
    static constexpr const char* StageSheetTemplateName = "Templates/UI/StageSelect/StageSheet";
    static constexpr const char* StageFrameTemplateName = "Templates/UI/StageSelect/StageFrame";
    static constexpr int SortingOrder = 10;

    // The buttons a test or a player taps.
    struct References {
        StageSelectScene* scene = nullptr;
        Engine::Button* leftButton = nullptr;
        Engine::Button* rightButton = nullptr;
        Engine::Button* menuButton = nullptr;
        Engine::Button* collectionButton = nullptr;
        MenuDialog* menuDialog = nullptr;
        // The development build's menu (idle in a release build).
        Framework::Debug::StageSelectSceneDebug* debugMenu = nullptr;
    };

    // What the debug menu changes in the game's records.
    static Framework::Debug::StageSelectSceneDebug::GameRecords DebugRecords();

    StageSelectLayout() = delete;

    // Registers the page and frame templates once per process.
    static void RegisterTemplates();
    // Builds the scene in the current world.
    static References Build();

private:
    // The collection screen, under `parent` (the screen's canvas, below the
    // general dialogs it opens over itself).
    static Framework::AnimationDialog* _BuildCollectionDialog(Engine::Transform& parent);
};

} // namespace Client::Game
