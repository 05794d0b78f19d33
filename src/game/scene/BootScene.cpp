/*
 * Chooses the first scene at start-up and loads it.
 */
#include "game/scene/BootScene.h"

#include "engine/core/Log.h"
#include "framework/scene/SceneManager.h"
#include "game/model/StageInfo.h"

namespace Client::Game {

void BootScene::Initialize()
{
    Engine::Log::Info("BootScene.Initalize");
    std::string target = normalScene;
    // Stage 0 leads to the opening scene, any other value to the normal one.
    if (Model::StageInfo::Instance().GetForwordStage() == 0) {
        target = openingScene;
    }
    Framework::SceneManager::Instance().Load(target);
}

} // namespace Client::Game
