/*
 * Brings the scene up in a chain of callbacks: music first, then the road and the stage's map,
 * then the runner, the fade-in and the Start state. Each link starts from the answer of the one
 * before, so the scene is revealed with its map and runner in place.
 */
#include "game/scene/play/SceneInit.h"

#include "framework/core/resources/ResourceManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "game/controllers/cube/CubeController.h"
#include "game/scene/play/GameScene.h"

namespace Client::Game {

void SceneInit::OnStart(const std::any& /*param*/)
{
    Framework::SoundManager& sound = Framework::SoundManager::Instance();
    sound.Initialize();
    sound.LoadBGM({"548"});
    // Loads answer frames later; every step is bound to the scene, so a
    // scene that ends first hears nothing.
    GameScene& scene = *entity;
    // SetBGM and PlayBGM wait for this answer, since the track may still be loading before it.
    Framework::ResourceManager::Instance().ResourcesLoaded(Engine::Bind(scene, [&scene] {
        Framework::SoundManager& music = Framework::SoundManager::Instance();
        music.SetBGM({"548"});
        music.PlayBGM("548", false);
        CubeController& road = CubeController::Instance();
        road.Initialize();
        GameScene::LoadStageMap(Engine::Bind(scene,
                                    [&scene] {
                                        scene.PlaceRunner();
                                        Framework::SceneManager::Instance().FadeIn();
                                        scene.ChangeState(GameScene::State::Start);
                                    }),
            true);
    }));
}

} // namespace Client::Game
