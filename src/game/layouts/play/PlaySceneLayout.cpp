/*
 * Assembles the play scene object by object and wires the parts together through pointers and
 * listeners. The camera comes first, because the background picture is fitted to it; the road, the
 * runner and the interface follow, and the scene component is filled last, once the objects it
 * points to exist. At run time, touches flow from the play area into the scene, while the road
 * reports its progress to the same gauge that the scene holds.
 */
#include "game/layouts/play/PlaySceneLayout.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/controllers/camera/CameraController.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/player/PlayerActor.h"
#include "game/layouts/dialogs/DialogLayout.h"
#include "game/layouts/hud/HudLayout.h"
#include "game/layouts/menu/MenuLayout.h"
#include "game/layouts/play/SpaceKeyTouch.h"
#include "game/layouts/world/BackgroundBuilder.h"
#include "game/layouts/world/CubeTemplateBuilder.h"
#include "game/layouts/world/RunnerModelBuilder.h"
#include "game/scene/play/GameScene.h"

namespace Client::Game {

const Engine::Template* PlaySceneLayout::CubeTemplate()
{
    return CubeTemplateBuilder::Register();
}

GameScene& PlaySceneLayout::Build()
{
    // Camera rig: the camera, and the look-at target the plugins move.
    Engine::GameObject& cameraObject = Engine::GameObject::Create("MainCamera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.fieldOfView = 60.0f;
    // Stays in use only when there is no background picture: the background builder below replaces
    // it with the picture's horizon colour.
    camera.backgroundColor = Engine::Color{0.55f, 0.72f, 0.86f, 1.0f};
    Engine::GameObject& target = Engine::GameObject::Create("CameraTarget");
    target.transform().localPosition = Engine::Vector3(0.0f, 1.0f, 2.0f);
    auto& cameraController = Engine::GameObject::Create("CameraController").AddComponent<CameraController>();
    cameraController.SetCamera(&camera);
    cameraController.SetTarget(&target.transform());

    // The road.
    Engine::GameObject& roadObject = Engine::GameObject::Create("CubeController");
    auto& road = roadObject.AddComponent<CubeController>();
    road.cubeRoot = &Engine::GameObject::Create("CubeRoot").transform();
    road.cubeTemplate = CubeTemplate();

    // The runner.
    Engine::GameObject& runnerObject = Engine::GameObject::Create("Player");
    auto& runner = runnerObject.AddComponent<PlayerActor>();
    runner.gravity = PlayerActor::AuthoredGravity;
    runner.charaObject = &RunnerModelBuilder::Build(&runnerObject.transform());
    cameraController.SetPlayer(&runnerObject.transform());
    // The camera component must already be on its object, since the builder looks it up there to
    // fit the picture.
    BackgroundBuilder::Build(&cameraObject.transform());

    // The interface, and the scene's dialogs above it.
    const HudLayout::References hud = HudLayout::Build();
    DialogLayout::Build();
    // The road is made before the interface, so its gauge can be set only now.
    road.progressGauge = hud.progressGauge;

    Engine::GameObject& root = Engine::GameObject::Create("GameScene");
    root.AddComponent<SpaceKeyTouch>();
    auto& scene = root.AddComponent<GameScene>();
    scene.cameraController = &cameraController;
    scene.gameContainer = hud.gameContainer;
    scene.failedContainer = hud.failedContainer;
    scene.resultContainer = hud.resultContainer;
    scene.progressGauge = hud.progressGauge;
    scene.player = &runner;

    // Without a play area no touch listener is added. The capture binds to the scene component
    // itself, not to the local name, so it remains usable after this function returns, for as long
    // as the component lives.
    if (hud.playArea) {
        hud.playArea->AddListener(Engine::IPointerEventHandler::Type::PointerDown,
            {scene,
                [&scene](Engine::PointerEventData&) { scene.OnTouched(static_cast<int>(GameScene::Touch::Screen)); }});
    }
    if (hud.menuButton) {
        hud.menuButton->onClick.AddListener({scene, [&scene] { scene.OnClickMenu(0); }});
    }
    MenuLayout::BuildRunMenu(scene, hud);
    return scene;
}

} // namespace Client::Game
