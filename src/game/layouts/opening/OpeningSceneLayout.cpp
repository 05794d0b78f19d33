/*
 * Builds the opening scene's objects in code: a camera rig with background, a road root, the
 * animated character and a caption panel on its own canvas. Build creates them first and then
 * hands them to the OpeningScene component, which is returned for the caller. The objects that get
 * moved and the parts that animate are kept on separate levels, so the two kinds of motion add up
 * instead of overwriting each other.
 */
#include "game/layouts/opening/OpeningSceneLayout.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/observers/AnimationObserver.h"
#include "game/layouts/opening/OpeningCharacterClips.h"
#include "game/layouts/world/BackgroundBuilder.h"
#include "game/layouts/world/CubeTemplateBuilder.h"
#include "game/layouts/world/RunnerModelBuilder.h"
#include "game/scene/opening/OpeningScene.h"
#include "game/ui/panels/CanvasGroupObserver.h"

namespace Client::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// A dark veil rather than solid black: the captions read clearly while the
// road stays faintly visible behind them.
constexpr Color VeilColor{0.02f, 0.0f, 0.01f, 0.82f};
constexpr Color CaptionColor{1.0f, 0.97f, 0.9f, 1.0f};
constexpr int CaptionFontSize = 40;

// The road cube the play scene uses when one is registered; otherwise the
// run's own world cube.
const Engine::Template* _CubeTemplate()
{
    if (const Engine::Template* known = Engine::Resources::LoadTemplate(CubeTemplateBuilder::TemplatePath)) {
        return known;
    }
    return CubeTemplateBuilder::Register();
}

// Returns the observer and passes the text back through `caption`. The text is a child of the
// veil's panel, so the panel's CanvasGroup fades both as one. Neither takes raycasts, so the
// full-screen veil does not block touches.
CanvasGroupObserver& _BuildCaptionPanel(Engine::Text*& caption)
{
    GameObject& canvasObject = GameObject::Create("OpeningCanvas");
    canvasObject.AddComponent<Engine::Canvas>().sortingOrder = OpeningSceneLayout::SortingOrder;
    canvasObject.AddComponent<Engine::CanvasScaler>();

    GameObject& panel = GameObject::Create("CaptionPanel", &canvasObject.transform());
    panel.AddComponent<Engine::RectTransform>().StretchToParent();
    Engine::Image& veil = panel.AddComponent<Engine::Image>();
    veil.color = VeilColor;
    veil.raycastTarget = false;
    // Starts fully opaque, so the veil covers the road from the first frame.
    panel.AddComponent<Engine::CanvasGroup>().alpha = 1.0f;
    auto& observer = panel.AddComponent<CanvasGroupObserver>();

    GameObject& textObject = GameObject::Create("CaptionText", &panel.transform());
    textObject.AddComponent<Engine::RectTransform>().Set(
        Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), Vector2(560.0f, 400.0f));
    Engine::Text& text = textObject.AddComponent<Engine::Text>();
    text.fontSize = CaptionFontSize;
    text.color = CaptionColor;
    text.alignment = Engine::Text::Alignment::MiddleCenter;
    text.horizontalOverflow = Engine::Text::HorizontalWrap::Wrap;
    text.verticalOverflow = Engine::Text::VerticalWrap::Overflow;
    text.raycastTarget = false;
    caption = &text;
    return observer;
}

} // namespace

OpeningScene& OpeningSceneLayout::Build()
{
    // Camera rig: the scene moves the rig; the camera itself only shakes.
    GameObject& rig = GameObject::Create("CameraRoot");
    GameObject& cameraObject = GameObject::Create("MainCamera", &rig.transform());
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.fieldOfView = 60.0f;
    // Parented to the camera rather than the rig, so the background follows the camera's shake as
    // well as the rig's moves.
    BackgroundBuilder::Build(&cameraObject.transform());

    GameObject& road = GameObject::Create("CubeRoot");
    // Only the root is placed here; the scene gets it together with the cube template and no cube
    // is created at this point.
    road.transform().localPosition = Vector3(0.0f, 0.0f, RoadStartZ);

    GameObject& character = GameObject::Create("Chara");
    // This outer object stands on the road surface and is free to be moved. The clips key only the
    // model below it, so they never overwrite this position.
    character.transform().localPosition = Vector3(0.0f, RoadTopY, CharacterZ);
    RunnerModelBuilder::Build(&character.transform());
    // The animator goes on the model's parent because the clip paths start from there.
    OpeningCharacterClips::AddTo(character.AddComponent<Engine::Animator>());
    auto& animation = character.AddComponent<Framework::AnimationObserver>();

    Engine::Text* caption = nullptr;
    // Fills `caption` by reference, so this call has to come before the text is handed to the
    // scene.
    CanvasGroupObserver& fade = _BuildCaptionPanel(caption);

    auto& scene = GameObject::Create("OpeningScene").AddComponent<OpeningScene>();
    // The references are set right after the component is added and before the scene is returned,
    // so the caller receives it fully connected.
    scene.cameraRoot = &rig.transform();
    scene.cubeRoot = &road.transform();
    scene.cubeTemplate = _CubeTemplate();
    scene.player = &animation;
    scene.fade = &fade;
    scene.text = caption;
    return scene;
}

} // namespace Client::Game
