/*
 * Fills the scene registry, pairing each scene name with a function that builds that scene's
 * objects. The boot scene is put together here from two plain objects, while the others hand over
 * to their layout class.
 */
#include "game/layouts/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "framework/debug/BootSceneDebug.h"
#include "game/layouts/opening/OpeningSceneLayout.h"
#include "game/layouts/play/PlaySceneLayout.h"
#include "game/layouts/stageselect/StageSelectLayout.h"
#include "game/layouts/title/TitleLayout.h"
#include "game/scene/BootScene.h"

namespace Client::Game {

void GameScenes::RegisterAll()
{
    Engine::SceneRegistry::Register("BootScene", [] {
        Engine::GameObject::Create("BootScene").AddComponent<BootScene>();
        // The development build's menu (idle in a release build).
        Engine::GameObject::Create("BootSceneDebug").AddComponent<Framework::Debug::BootSceneDebug>();
    });
    // "ZombieScene" is the play scene under its other name.
    for (const char* name : {"GameScene", "ZombieScene"}) {
        // The lambda captures nothing, so the layout is built the same way for both names and is
        // not told which one was used.
        Engine::SceneRegistry::Register(name, [] { PlaySceneLayout::Build(); });
    }
    Engine::SceneRegistry::Register("OpeningScene", [] { OpeningSceneLayout::Build(); });
    Engine::SceneRegistry::Register("StageSelectScene", [] { StageSelectLayout::Build(); });
    Engine::SceneRegistry::Register("TitleScene", [] { TitleLayout::Build(); });
}

} // namespace Client::Game
