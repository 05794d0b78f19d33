/*
 * Assembles three menu interfaces from UiBuilder parts: a stage select menu inside a given parent,
 * and a scrolling dialog and an in-run menu that each get their own canvas. Each builder creates
 * the objects, stores the texts and nodes its component works with in that component's fields,
 * wires the clicks and leaves the panel's root switched off, so the caller receives a closed menu.
 * The stage select and in-run menus share _Row, which turns a row number into a position and a
 * button type into the argument of OnClick.
 */
#include "game/layouts/menu/MenuLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/dialog/DialogManager.h"
#include "framework/ui/observers/AnimationObserver.h"
#include "game/layouts/menu/RunMenuBinding.h"
#include "game/layouts/menu/UiBuilder.h"
#include "game/scene/play/GameScene.h"
#include "game/ui/menu/MenuLabels.h"

namespace Client::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

const Vector2 Centre{0.5f, 0.5f};
constexpr float RowHeight = 66.0f;
// Distance between row centres: with rows 66 high, a gap of 10 stays between neighbours. A panel's
// height has to follow from this and its row count.
constexpr float RowPitch = 76.0f;
constexpr float RowWidth = 500.0f;
constexpr int RowTextSize = 30;

// One button in a panel's column; the caption is the label the container
// keeps up to date.
template <typename Container>
Engine::Text* _Row(Container& container, Transform& body, int row, float top, const std::string& name,
    const std::string& caption, const Color& color, int index)
{
    // Measured from the panel's top centre, so y falls as rows go down: with top -150, row 0 is
    // centred at -150 and row 10 at -150 - 760 = -910, its lower edge at -943 in a panel 1040
    // high.
    const float y = top - RowPitch * static_cast<float>(row);
    const auto made = UiBuilder::MakeButton(
        name, body, {0.5f, 1.0f}, {0.0f, y}, {RowWidth, RowHeight}, color, caption, RowTextSize);
    // `row` only places the button, while `index` is what OnClick receives, so rows can be moved
    // without changing what they do. The index is copied into the listener because it is a
    // parameter of this call; the container is held by reference and must still exist when a click
    // arrives.
    made.button->onClick.AddListener({container, [&container, index] { container.OnClick(index); }});
    return made.caption;
}

// Builds the object behind the dialog's button template. It carries an EventTrigger rather than a
// Button and its caption starts empty, so both the action and the text have to be supplied for
// each button made from it. The panel takes hits; the label on top does not.
GameObject& _BuildMenuButton(Transform* parent)
{
    GameObject& object = GameObject::Create("MenuButton", parent);
    object.AddComponent<Engine::RectTransform>().Set(
        {0.5f, 1.0f}, {0.5f, 1.0f}, Centre, {0.0f, 0.0f}, {RowWidth, RowHeight + 10.0f});
    UiBuilder::Panel(object, UiBuilder::ButtonColor, 18, true);
    object.AddComponent<Engine::EventTrigger>();
    UiBuilder::Label(UiBuilder::Stretch("Text", object.transform()), "", RowTextSize, Color::White());
    return object;
}

// Scales the child "Panel" equally in x and y and fires "AnimationEnd" on the last key. The path
// starts at the object holding the Animator, so the dialog's panel must keep that name. The shade
// sits on the root itself and is not keyed, so it covers the full screen while the panel grows or
// shrinks.
std::shared_ptr<Engine::AnimationClip> _ScaleClip(const std::string& name, float from, float to, float seconds)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->AddCurve("Panel", Engine::AnimationClip::Property::Scale,
        {{0.0f, Engine::Vector3(from, from, 1.0f)}, {seconds, Engine::Vector3(to, to, 1.0f)}});
    clip->AddEvent(seconds, "AnimationEnd");
    return clip;
}

} // namespace

const Engine::Template* MenuLayout::MenuButtonTemplate()
{
    // Looking the name up first lets this be called for every dialog built; the builder is
    // registered only when the lookup finds nothing.
    if (const Engine::Template* known = Engine::Resources::LoadTemplate(MenuButtonTemplateName)) {
        return known;
    }
    return Engine::Resources::RegisterTemplate(MenuButtonTemplateName, _BuildMenuButton);
}

// The component sits on `holder`, which stays active, and only its child `root` is switched off
// for the closed state. The "MENU" hint is a sibling of `root`, so closing the panel does not hide
// it.
StageSelectMenuContainer& MenuLayout::BuildStageSelectMenu(Transform& parent, MenuDialog* menuDialog)
{
    using Type = StageSelectMenuContainer::ButtonType;
    GameObject& holder = UiBuilder::Stretch("StageSelectMenuContainer", parent);
    auto& menu = holder.AddComponent<StageSelectMenuContainer>();

    // The closed panel's hint, under the screen's menu button.
    GameObject& report
        = UiBuilder::Node("ReportText", holder.transform(), {1.0f, 0.0f}, {-80.0f, 40.0f}, {150.0f, 40.0f});
    menu.reportText = &UiBuilder::Label(report, "MENU", 26, UiBuilder::CaptionColor);

    GameObject& root = UiBuilder::Stretch("Root", holder.transform());
    // The shade takes every touch, so nothing under the open menu reacts.
    UiBuilder::Picture(root, UiBuilder::Shade, nullptr, true);
    menu.root = &root;
    GameObject& panel = UiBuilder::Node("Panel", root.transform(), Centre, {0.0f, 0.0f}, {580.0f, 1040.0f});
    UiBuilder::Panel(panel, UiBuilder::PanelColor, 30, true);
    Transform& body = panel.transform();
    GameObject& title = UiBuilder::Node("Title", body, {0.5f, 1.0f}, {0.0f, -40.0f}, {520.0f, 50.0f});
    UiBuilder::Label(title, "MENU", 40, UiBuilder::AccentColor);
    GameObject& total = UiBuilder::Node("TotalInfectCount", body, {0.5f, 1.0f}, {0.0f, -90.0f}, {520.0f, 40.0f});
    menu.totalInfectCountText = &UiBuilder::Label(total, "", 26, UiBuilder::CaptionColor);

    const float top = -150.0f;
    const Color toggle = UiBuilder::ButtonColor;
    const Color link{0.25f, 0.55f, 0.45f, 1.0f};
    const Color leave{0.55f, 0.25f, 0.3f, 1.0f};
    // Indexed by button type, not by row, so a label is found by its type wherever its row stands
    // on the panel.
    auto& labels = menu.buttonList;
    const auto at = [](Type type) { return static_cast<std::size_t>(type); };
    labels[at(Type::BGM)] = _Row(menu, body, 0, top, "BGMButton", "", toggle, static_cast<int>(Type::BGM));
    labels[at(Type::SE)] = _Row(menu, body, 1, top, "SEButton", "", toggle, static_cast<int>(Type::SE));
    labels[at(Type::ReplayMode)]
        = _Row(menu, body, 2, top, "ReplayModeButton", "", toggle, static_cast<int>(Type::ReplayMode));
    labels[at(Type::Blood)] = _Row(menu, body, 3, top, "BloodButton", "", toggle, static_cast<int>(Type::Blood));
    labels[at(Type::Vibration)]
        = _Row(menu, body, 4, top, "VibrationButton", "", toggle, static_cast<int>(Type::Vibration));
    labels[at(Type::InputType)]
        = _Row(menu, body, 5, top, "InputTypeButton", "", toggle, static_cast<int>(Type::InputType));
    labels[at(Type::Report)]
        = _Row(menu, body, 6, top, "ReportButton", "改善要望・バグ報告", link, static_cast<int>(Type::Report));
    labels[at(Type::Review)]
        = _Row(menu, body, 7, top, "ReviewButton", "レビューする", link, static_cast<int>(Type::Review));

    // The menu dialog's starter: more settings and the account line.
    const auto more = UiBuilder::MakeButton("MoreButton", body, {0.5f, 1.0f}, {0.0f, top - RowPitch * 8.0f},
        {RowWidth, RowHeight}, link, "その他の設定", RowTextSize);
    // Without a dialog the button is still drawn and keeps its row, but a click on it does
    // nothing.
    if (menuDialog) {
        more.button->onClick.AddListener(Engine::Bind(menuDialog, [menuDialog] {
            // Ignores the click while the menu dialog is already showing or a general dialog is
            // open, so neither a second opening nor a dialog underneath another can result.
            if (!menuDialog->IsActive() && !Framework::DialogManager::Instance().IsActive()) {
                menuDialog->Show({menuDialog, [] {}});
            }
        }));
    }

    // Row 9, because the "more" button above takes row 8 at -150 - 608 = -758. That button has no
    // ButtonType, so it is built without _Row and gets no entry in the label list.
    labels[at(Type::GoToTitle)]
        = _Row(menu, body, 9, top, "GoToTitleButton", "タイトルへ", leave, static_cast<int>(Type::GoToTitle));
    labels[at(Type::Cancel)]
        = _Row(menu, body, 10, top, "CancelButton", "閉じる", leave, static_cast<int>(Type::Cancel));
    root.SetActive(false);
    return menu;
}

// Shade, dialog component, animator and observer all sit on the one root object, so switching it
// on or off shows or hides the whole dialog while its canvas stays active.
MenuDialog& MenuLayout::BuildMenuDialog()
{
    Engine::Canvas& canvas = UiBuilder::MakeCanvas("MenuDialogCanvas", MenuDialogSortingOrder);
    GameObject& root = UiBuilder::Stretch("MenuDialog", canvas.gameObject().transform());
    UiBuilder::Picture(root, UiBuilder::Shade, nullptr, true);
    auto& dialog = root.AddComponent<MenuDialog>();
    dialog.menuButtonTemplate = MenuButtonTemplate();

    GameObject& panel = UiBuilder::Node("Panel", root.transform(), Centre, {0.0f, 0.0f}, {580.0f, 860.0f});
    UiBuilder::Panel(panel, UiBuilder::PanelColor, 30, true);
    Transform& body = panel.transform();
    UiBuilder::Label(UiBuilder::Node("Title", body, {0.5f, 1.0f}, {0.0f, -45.0f}, {520.0f, 50.0f}), "MENU", 40,
        UiBuilder::AccentColor);

    // The view is 600 high and shifted up by 20, so in the 860 high panel its lower edge lies 430
    // + 20 - 300 = 150 above the panel's bottom. The user id line reaches up to 120 + 18 = 138,
    // which leaves 12 between them; a taller view would run into the texts below.
    GameObject& view = UiBuilder::Node("Scroll", body, Centre, {0.0f, 20.0f}, {540.0f, 600.0f});
    view.AddComponent<Engine::RectMask2D>();
    // Invisible, but it takes hits, so a drag that starts in a gap between the buttons still lands
    // on the scroll view.
    UiBuilder::Picture(view, Color::Clear(), nullptr, true);
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    GameObject& content = GameObject::Create("Content", &view.transform());
    // Anchored along the view's top edge with its pivot there too: the width follows the view, and
    // added height extends downwards. It starts at 600, exactly the view's height, so there is
    // nothing to scroll until the content is made taller.
    content.AddComponent<Engine::RectTransform>().Set(
        {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 600.0f});
    scroll.content = content.GetComponent<Engine::RectTransform>();
    scroll.horizontal = false;
    scroll.movementType = Engine::ScrollRect::MovementType::Clamped;
    dialog.scroll = &scroll;
    dialog.scrollRoot = &content;

    dialog.userIdText
        = &UiBuilder::Label(UiBuilder::Node("UserIdText", body, {0.5f, 0.0f}, {0.0f, 120.0f}, {520.0f, 36.0f}), "", 24,
            UiBuilder::CaptionColor);
    dialog.versionText
        = &UiBuilder::Label(UiBuilder::Node("VersionText", body, {0.5f, 0.0f}, {0.0f, 85.0f}, {520.0f, 36.0f}), "", 24,
            UiBuilder::CaptionColor);
    const auto close = UiBuilder::MakeButton("CloseButton", body, {0.5f, 0.0f}, {0.0f, 40.0f}, {240.0f, 56.0f},
        Color{0.55f, 0.25f, 0.3f, 1.0f}, "閉じる", 28);
    close.button->onClick.AddListener({dialog, &MenuDialog::OnClickClose});

    auto& animator = root.AddComponent<Engine::Animator>();
    // Opening and closing play in real time, so they still finish while the time scale is zero.
    animator.ignoreTimeScale = true;
    animator.AddState("Open", _ScaleClip("Open", 0.6f, 1.0f, 0.2f));
    animator.AddState("Close", _ScaleClip("Close", 1.0f, 0.6f, 0.15f));
    // Both keys and the end event fall at time zero with scale 1, so the panel is at full size at
    // once and "AnimationEnd" is still fired as in the animated opening.
    animator.AddState("OpenNoAnime", _ScaleClip("OpenNoAnime", 1.0f, 1.0f, 0.0f));
    dialog.animation = &root.AddComponent<Framework::AnimationObserver>();
    root.SetActive(false);
    return dialog;
}

MenuContainer& MenuLayout::BuildRunMenu(GameScene& scene, const HudLayout::References& hud)
{
    // A play screen without a menu button passes null, which means nothing is hidden while the
    // menu is open.
    return BuildRunMenu(scene, hud.menuButton ? &hud.menuButton->gameObject() : nullptr);
}

MenuContainer& MenuLayout::BuildRunMenu(GameScene& scene, GameObject* hiddenWhileOpen)
{
    using Type = MenuContainer::ButtonType;
    Engine::Canvas& canvas = UiBuilder::MakeCanvas("RunMenuCanvas", RunMenuSortingOrder);
    GameObject& holder = UiBuilder::Stretch("MenuContainer", canvas.gameObject().transform());
    auto& menu = holder.AddComponent<MenuContainer>();
    // While the menu is open the play screen's own menu button is hidden;
    // the rest of the play screen stays drawn under the shade.
    if (hiddenWhileOpen) {
        menu.gameCanvas = hiddenWhileOpen;
    }

    GameObject& root = UiBuilder::Stretch("MenuRoot", holder.transform());
    UiBuilder::Picture(root, UiBuilder::Shade, nullptr, true);
    menu.menuRoot = &root;
    GameObject& panel = UiBuilder::Node("Panel", root.transform(), Centre, {0.0f, 0.0f}, {580.0f, 900.0f});
    UiBuilder::Panel(panel, UiBuilder::PanelColor, 30, true);
    Transform& body = panel.transform();
    UiBuilder::Label(UiBuilder::Node("Title", body, {0.5f, 1.0f}, {0.0f, -40.0f}, {520.0f, 50.0f}), "PAUSE", 40,
        UiBuilder::AccentColor);

    const float top = -110.0f;
    const Color toggle = UiBuilder::ButtonColor;
    const Color leave{0.55f, 0.25f, 0.3f, 1.0f};
    auto& labels = menu.buttonList;
    const auto at = [](Type type) { return static_cast<std::size_t>(type); };
    // The order here is the order on screen. The empty captions belong to the settings rows, whose
    // text is written separately; the rows with a fixed caption are actions.
    const std::vector<std::pair<Type, std::string>> rows{{Type::BGM, ""}, {Type::SE, ""}, {Type::Blood, ""},
        {Type::ArrowDisp, ""}, {Type::Vibration, ""}, {Type::InputType, ""}, {Type::Retry, "リトライ"},
        {Type::Zero, "リセット"}, {Type::StageSelect, "ステージセレクトへ"}, {Type::Cancel, "ゲームに戻る"}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto& [type, caption] = rows[row];
        // Picks the colour only: the entries that drop the current run's progress get the red
        // tone, while returning to the game shares the blue of the settings.
        const bool leaves = type == Type::Retry || type == Type::Zero || type == Type::StageSelect;
        // The label goes to the slot of its type and the button to the place of its row. For the
        // last entry, row 9, the centre is at -110 - 684 = -794, inside the 900 high panel.
        labels[at(type)]
            = _Row(menu, body, static_cast<int>(row), top, "Button" + std::to_string(static_cast<int>(type)), caption,
                leaves ? leave : toggle, static_cast<int>(type));
    }
    // Written only when toggled, so it starts with the stored state here.
    if (labels[at(Type::ArrowDisp)]) {
        labels[at(Type::ArrowDisp)]->text = MenuLabels::ArrowDisp();
    }
    root.SetActive(false);

    // Added to `holder`, not to the switched-off `root`, because it has to listen for the back key
    // while the menu is closed. Its fields can be set after AddComponent since it first reads them
    // in Start.
    auto& binding = holder.AddComponent<RunMenuBinding>();
    binding.scene = &scene;
    binding.menu = &menu;
    return menu;
}

} // namespace Client::Game
