/*
 * Builds the stage select screen and connects it to its scene component. Templates for an empty
 * page and for a stage frame are registered first, then loaded into the scene, which is created
 * early so that each widget can be stored in its fields as soon as it is made. Listeners are added
 * near the end, when both the buttons and the scene exist. The caller gets back pointers to the
 * main controls, and the debug menu receives callbacks that change the saved stage records.
 */
#include "game/layouts/stageselect/StageSelectLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/MasterManager.h"
#include "framework/ui/widgets/ButtonInteractObserver.h"
#include "game/layouts/collection/CollectionLayout.h"
#include "game/layouts/dialogs/DialogLayout.h"
#include "game/layouts/hud/HudArt.h"
#include "game/layouts/menu/MenuLayout.h"
#include "game/layouts/menu/UiBuilder.h"
#include "game/model/StageInfo.h"
#include "game/model/master/ScriptCommandMaster.h"
#include "game/scene/stageselect/StageFrameContainer.h"

namespace Client::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

const Vector2 Centre{0.5f, 0.5f};
const Vector2 TopLeft{0.0f, 1.0f};
constexpr Color Background{0.07f, 0.06f, 0.09f, 1.0f};
constexpr Color FrameColor{0.17f, 0.2f, 0.3f, 1.0f};
constexpr Color HighlightColor{1.0f, 0.84f, 0.22f, 1.0f};
constexpr Color ScoreColor{0.75f, 0.9f, 1.0f, 1.0f};
constexpr Color ClearColor{0.45f, 0.95f, 0.5f, 1.0f};
// Shared by the page template and the content root, so that a page has the same height as the area
// it slides in.
constexpr float PageHeight = 700.0f;

// The page is only an empty rectangle, centred in its parent; the stage frames come from their own
// template and are not added here.
GameObject& _BuildSheet(Transform* parent)
{
    GameObject& page = GameObject::Create("StageSheet", parent);
    page.AddComponent<Engine::RectTransform>().Set(Centre, Centre, Centre, {0.0f, 0.0f}, {640.0f, PageHeight});
    return page;
}

// Builds one stage frame as two layers, a highlight of full size and a smaller face on top that
// carries the texts and the button. The texts start empty, and the container on the frame holds
// pointers to them so that they can be filled in later.
GameObject& _BuildFrame(Transform* parent)
{
    GameObject& frame = GameObject::Create("StageFrame", parent);
    // Anchor and pivot are both the top left corner, so a frame's position is counted from that
    // corner of its page. The size is 5 units less each way than the scene's constants and follows
    // them when they change.
    frame.AddComponent<Engine::RectTransform>().Set(TopLeft, TopLeft, TopLeft, {0.0f, 0.0f},
        {static_cast<float>(StageSelectScene::FrameWidth - 5), static_cast<float>(StageSelectScene::FrameHeight - 5)});
    auto& container = frame.AddComponent<StageFrameContainer>();
    GameObject& highlight = UiBuilder::Stretch("ForwordFrame", frame.transform());
    UiBuilder::Panel(highlight, HighlightColor, 16);
    container.forwordFrame = &highlight;
    GameObject& face = GameObject::Create("Face", &frame.transform());
    face.AddComponent<Engine::RectTransform>().StretchToParent();
    // The face is inset by 4 units on every side, so an active highlight shows around it as a rim
    // 4 units wide.
    face.GetComponent<Engine::RectTransform>()->SetOffsetMin({4.0f, 4.0f});
    face.GetComponent<Engine::RectTransform>()->SetOffsetMax({-4.0f, -4.0f});
    UiBuilder::Panel(face, FrameColor, 13, true);
    auto& button = face.AddComponent<Engine::Button>();
    container.stageText = &UiBuilder::Label(
        UiBuilder::Node("StageText", face.transform(), Centre, {0.0f, 12.0f}, {110.0f, 50.0f}), "", 40, Color::White());
    container.scoreText = &UiBuilder::Label(
        UiBuilder::Node("ScoreText", face.transform(), Centre, {0.0f, -24.0f}, {110.0f, 28.0f}), "", 20, ScoreColor);
    container.statusText = &UiBuilder::Label(
        UiBuilder::Node("StatusText", face.transform(), {0.5f, 1.0f}, {0.0f, -10.0f}, {110.0f, 20.0f}), "", 16,
        ClearColor);
    // The button sits on the face, but the click goes to the container on the frame, which is also
    // the listener's owner.
    button.onClick.AddListener({container, &StageFrameContainer::OnClick});
    // A new frame starts without its rim; the container keeps a pointer to the highlight, so it
    // can be switched on later.
    highlight.SetActive(false);
    return frame;
}

// Both arrows use the same picture, which points right as drawn. The left one is mirrored by a
// scale of -1 in x, applied to the icon alone so that the panel and the button keep their normal
// shape.
Engine::Button& _Arrow(const std::string& name, Transform& parent, float x, bool pointsLeft)
{
    GameObject& object = UiBuilder::Node(name, parent, Centre, {x, 0.0f}, {56.0f, 110.0f});
    UiBuilder::Panel(object, {0.0f, 0.0f, 0.0f, 0.5f}, 16, true);
    auto& button = object.AddComponent<Engine::Button>();
    GameObject& icon = UiBuilder::Node("Icon", object.transform(), Centre, {0.0f, 0.0f}, {40.0f, 40.0f});
    UiBuilder::Picture(icon, Color::White(), HudArt::Arrow(40, UiBuilder::AccentColor));
    if (pointsLeft) {
        icon.transform().localScale = Engine::Vector3(-1.0f, 1.0f, 1.0f);
    }
    return button;
}

} // namespace

// Must run before the two templates are loaded by name, which is why the build step calls it
// first.
void StageSelectLayout::RegisterTemplates()
{
    Engine::Resources::EnsureTemplate(StageSheetTemplateName, _BuildSheet);
    Engine::Resources::EnsureTemplate(StageFrameTemplateName, _BuildFrame);
}

// Fills in the callbacks for the debug menu. They look up the stage records and the master table
// when they are called, not when the screen is built, so they work on the data as it is at that
// moment.
Framework::Debug::StageSelectSceneDebug::GameRecords StageSelectLayout::DebugRecords()
{
    using Model::StageInfo;
    Framework::Debug::StageSelectSceneDebug::GameRecords records;
    records.maxStage = StageInfo::MaxStage;
    // The stage records and the master tables live for the process: the
    // menu's callbacks need no owner.
    records.openStage = Engine::Unowned([](int stage) {
        StageInfo& stages = StageInfo::Instance();
        // Stored as it is, lower than before or not: the menu jumps both ways.
        Framework::Core::PlayerPrefsEx::SetInt(StageInfo::KeyName(StageInfo::SaveKey::ForwordStage), stage);
        // For stage 30, the value 30 is stored as the furthest stage, 30 becomes the current stage
        // and 30 is marked open. This callback sets no result for the other stages, whether the
        // jump goes up or down.
        stages.SetCurrentStage(stage);
        stages.SetResult(stage, StageInfo::Result::Open);
    });
    records.clearStages = Engine::Unowned([] { StageInfo::Instance().DebugClear(); });
    records.tutorialLabels = Engine::Unowned([] {
        // Every scenario's label, and the one whose read count the screen
        // checks before it plays the collection tutorial.
        std::vector<std::string> labels{"StageSelectSceneStage10"};
        using Model::Master::ScriptCommandMaster;
        // When the script table is not available, the list holds just the fixed label above.
        if (const auto* script = Framework::Dao::MasterManager::Get<ScriptCommandMaster>()) {
            for (const auto* row : script->GetAllRecord()) {
                // A label's name is in the first argument; rows of other commands and labels
                // without a name are left out.
                if (row->command == "Label" && !row->arg1.empty()) {
                    labels.push_back(row->arg1);
                }
            }
        }
        return labels;
    });
    return records;
}

Framework::AnimationDialog* StageSelectLayout::_BuildCollectionDialog(Transform& parent)
{
    return &CollectionLayout::BuildCollectionDialog(&parent);
}

StageSelectLayout::References StageSelectLayout::Build()
{
    RegisterTemplates();
    References refs;
    Engine::Canvas& canvas = UiBuilder::MakeCanvas("StageSelectCanvas", SortingOrder);
    Transform& root = canvas.gameObject().transform();
    UiBuilder::Picture(UiBuilder::Stretch("Background", root), Background);

    // The scene component lives on an object of its own, outside the canvas, and is made before
    // the widgets because they are written straight into its fields.
    GameObject& sceneObject = GameObject::Create("StageSelectScene");
    auto& scene = sceneObject.AddComponent<StageSelectScene>();
    refs.scene = &scene;
    // These names were registered at the start of this function; loading them earlier would come
    // before the registration.
    scene.stageSheetTemplate = Engine::Resources::LoadTemplate(StageSheetTemplateName);
    scene.frameTemplate = Engine::Resources::LoadTemplate(StageFrameTemplateName);

    // Header: the account line, the fast items and the points.
    scene.infomationText
        = &UiBuilder::Label(UiBuilder::Node("InfomationText", root, {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 40.0f}), "",
            22, UiBuilder::CaptionColor);
    UiBuilder::Label(UiBuilder::Node("Title", root, {0.5f, 1.0f}, {0.0f, -110.0f}, {600.0f, 70.0f}), "STAGE SELECT", 52,
        UiBuilder::AccentColor);
    // The fast items hang from the top left corner and the points from the top right, with
    // negative y going down, so each pair stays by its own edge whatever the canvas width.
    GameObject& fastIcon = UiBuilder::Node("FastItemIcon", root, {0.0f, 1.0f}, {60.0f, -180.0f}, {44.0f, 44.0f});
    UiBuilder::Picture(fastIcon, Color::White(), HudArt::Arrow(44, {0.4f, 0.8f, 1.0f, 1.0f}));
    scene.fastItemCountText = &UiBuilder::Label(
        UiBuilder::Node("FastItemCountText", root, {0.0f, 1.0f}, {140.0f, -180.0f}, {110.0f, 44.0f}), "", 32,
        Color::White(), Engine::Text::Alignment::MiddleLeft);
    GameObject& pointIcon = UiBuilder::Node("PointIcon", root, {1.0f, 1.0f}, {-190.0f, -180.0f}, {40.0f, 40.0f});
    UiBuilder::Picture(pointIcon, Color::White(), HudArt::Disc(40, HighlightColor));
    scene.pointCounttext
        = &UiBuilder::Label(UiBuilder::Node("PointCountText", root, {1.0f, 1.0f}, {-100.0f, -180.0f}, {130.0f, 44.0f}),
            "", 32, Color::White(), Engine::Text::Alignment::MiddleLeft);

    // The pages slide inside the content root; the pivots mark the shown
    // page and its neighbours one screen width apart.
    GameObject& content = UiBuilder::Node("ContentRoot", root, Centre, {0.0f, -20.0f}, {640.0f, PageHeight});
    scene.contentRoot = &content;
    // The list's size before each addition gives the name: Pivot0 at -320, Pivot1 at 0 and Pivot2
    // at 320. The order matters to code that uses the list by index, where 1 is the centre.
    for (const float x : {-320.0f, 0.0f, 320.0f}) {
        GameObject& pivot = UiBuilder::Node(
            "Pivot" + std::to_string(scene.pivotList.size()), content.transform(), Centre, {x, 0.0f}, {1.0f, 1.0f});
        scene.pivotList.emplace_back(&pivot);
    }

    refs.leftButton = &_Arrow("LeftButton", root, -300.0f, true);
    refs.rightButton = &_Arrow("RightButton", root, 300.0f, false);
    // The scene keeps the arrows' objects, while the returned references keep their button
    // components.
    scene.leftButton = &refs.leftButton->gameObject();
    scene.rightButton = &refs.rightButton->gameObject();

    const auto collection = UiBuilder::MakeButton("CollectionButton", root, {0.0f, 0.0f}, {150.0f, 110.0f},
        {250.0f, 90.0f}, UiBuilder::AccentColor, "COLLECTION", 30);
    refs.collectionButton = collection.button;
    scene.collectionButton = &collection.button->gameObject().AddComponent<Framework::ButtonInteractObserver>();
    const auto menu = UiBuilder::MakeButton(
        "MenuButton", root, {1.0f, 0.0f}, {-110.0f, 110.0f}, {170.0f, 90.0f}, UiBuilder::ButtonColor, "≡", 44);
    refs.menuButton = menu.button;

    // The dialog is made before the menu panel, because the panel's builder takes a pointer to it.
    MenuDialog& menuDialog = MenuLayout::BuildMenuDialog();
    refs.menuDialog = &menuDialog;
    scene.stageSelectMenuContainer = &MenuLayout::BuildStageSelectMenu(root, &menuDialog);
    if (Framework::AnimationDialog* dialog = _BuildCollectionDialog(root)) {
        scene.collectionDialog = dialog;
    }
    DialogLayout::Build();

    // The scene is both the owner and the target of these listeners, so a tap runs the scene's own
    // handler.
    refs.leftButton->onClick.AddListener({scene, &StageSelectScene::OnClickLeft});
    refs.rightButton->onClick.AddListener({scene, &StageSelectScene::OnClickRight});
    refs.menuButton->onClick.AddListener({scene, &StageSelectScene::OnClickMenu});
    refs.collectionButton->onClick.AddListener({scene, &StageSelectScene::OnClickCollection});

    auto& debugMenu
        = GameObject::Create("StageSelectSceneDebug").AddComponent<Framework::Debug::StageSelectSceneDebug>();
    debugMenu.records = DebugRecords();
    refs.debugMenu = &debugMenu;
    return refs;
}

} // namespace Client::Game
