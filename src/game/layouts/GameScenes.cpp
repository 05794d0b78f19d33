#include "game/layouts/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "game/layouts/PendingSceneRoot.h"
#include "game/scene/BootScene.h"

namespace Client::Game {

void GameScenes::RegisterAll()
{
    Engine::SceneRegistry::Register("BootScene", [] {
        Engine::GameObject::Create("BootScene").AddComponent<BootScene>();
    });
    for (const char* name : {"OpeningScene", "GameScene"}) {
        Engine::SceneRegistry::Register(name, [name] {
            Engine::GameObject::Create(name).AddComponent<PendingSceneRoot>(name);
        });
    }
}

} // namespace Client::Game
