/*
 * Builds two dialogs and their four kinds of list cell in code, as object trees that serve as
 * templates. Small helpers make nodes, pictures, labels and clips; the cell and dialog builders
 * combine them, give the finished component pointers to the parts it drives and bind the button
 * clicks to it. RegisterTemplates ties each builder to a template name, and the two Build methods
 * register first and then instantiate. The dialogs load their cell templates by name, so those
 * names must be registered by the time a dialog is built.
 */
#include "game/layouts/collection/CollectionLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/observers/AnimationObserver.h"
#include "framework/ui/widgets/ToggleObserver.h"
#include "game/layouts/collection/CellGrid.h"
#include "game/ui/collection/CubicItemButton.h"
#include "game/ui/collection/InventoryButtonList.h"

namespace Client::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Text;
using Engine::Transform;
using Engine::Vector2;

constexpr const char* UiSheet = "Sprites/UI/Dialog";

const Color Dimmer{0.0f, 0.0f, 0.0f, 0.6f};
const Color PanelColor{0.13f, 0.15f, 0.22f, 1.0f};
const Color ListColor{0.08f, 0.09f, 0.13f, 1.0f};
const Color PointColor{1.0f, 0.84f, 0.22f, 1.0f};
const Color FrameColor{1.0f, 0.62f, 0.10f, 1.0f};

constexpr float PanelWidth = 600.0f;
constexpr float PanelHeight = 960.0f;
constexpr float ListWidth = 560.0f;
constexpr float ListHeight = 700.0f;
constexpr int Columns = 3;
// Three cells of 168 and two gaps of 14 take 532 of the list's 560, and ScrollList splits the
// remaining 28 as padding. A change to one of these sizes has to leave that remainder at zero or
// more.
constexpr float CellWidth = 168.0f;
constexpr float CellHeight = 220.0f;
constexpr float CellSpacing = 14.0f;
constexpr float FrameThickness = 6.0f;

// Returns the first sprite of that name, or null when the sheet does not contain it. The sheet is
// requested again on each call, unlike in UiArt; here it serves only the two tab icons.
std::shared_ptr<const Engine::Sprite> SheetSprite(const std::string& sheet, const std::string& name)
{
    for (const auto& sprite : Engine::Resources::LoadSprites(sheet)) {
        if (sprite->name == name) {
            return sprite;
        }
    }
    return nullptr;
}

// Looks a sprite up in the dialog sheet, which is loaded on the first call and kept for the life
// of the process. The warning is therefore logged at most once, and a sheet that was empty on the
// first call stays empty for later ones. Callers must expect null.
std::shared_ptr<const Engine::Sprite> UiArt(const std::string& name)
{
    static const std::vector<std::shared_ptr<Engine::Sprite>> sheet = [] {
        auto sprites = Engine::Resources::LoadSprites(UiSheet);
        if (sprites.empty()) {
            Engine::Log::Warning(
                std::string("SpriteSheet[") + UiSheet + "] is missing; the collection is drawn in plain colours");
        }
        return sprites;
    }();
    for (const auto& sprite : sheet) {
        if (sprite->name == name) {
            return sprite;
        }
    }
    return nullptr;
}

// Creates a child that already has a RectTransform, which Rect and the placement helpers rely on.
GameObject& Node(const std::string& name, Transform& parent)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>();
    return object;
}

// Dereferences without a check, so the object must have been given a RectTransform first, as Node
// does.
RectTransform& Rect(GameObject& object)
{
    return *object.GetComponent<RectTransform>();
}

// A rect placed by its centre relative to the parent's centre.
RectTransform& Centred(GameObject& object, Vector2 position, Vector2 size)
{
    RectTransform& rect = Rect(object);
    rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rect;
}

// `hits` decides whether the picture takes touches; decoration passes false so that touches reach
// the button behind it.
Image& Picture(GameObject& object, const Color& color, bool hits)
{
    Image& image = object.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = hits;
    return image;
}

// Starts from the plain fallback and switches to sliced art only if the sprite is found. The tint
// then becomes white, because the fallback colour would otherwise stain the art. The border keeps
// 24 units at each edge unstretched.
Image& SlicedArt(GameObject& object, const std::string& spriteName, const Color& fallback, bool hits)
{
    Image& image = Picture(object, fallback, hits);
    image.sprite = UiArt(spriteName);
    if (image.sprite) {
        image.type = Image::Type::Sliced;
        image.border = {24.0f, 24.0f, 24.0f, 24.0f};
        image.color = Color::White();
    }
    return image;
}

// Text wraps inside its rect and is cut off at the bottom, so a long name does not run over its
// neighbours. Callers that want a single line change the horizontal overflow afterwards.
Text& Label(GameObject& object, int size, const Color& color, Text::Alignment alignment)
{
    Text& text = object.AddComponent<Text>();
    text.fontSize = size;
    text.color = color;
    text.alignment = alignment;
    text.horizontalOverflow = Text::HorizontalWrap::Wrap;
    text.verticalOverflow = Text::VerticalWrap::Truncate;
    text.raycastTarget = false;
    return text;
}

// Scales from one size to another over the given time. The curve addresses its target by the name
// "Panel", so each animated root needs a child of that name. The event marks the end of the clip;
// with zero seconds both keys and the event fall at time 0.
std::shared_ptr<Engine::AnimationClip> ScaleClip(const std::string& name, float from, float to, float seconds)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->AddCurve("Panel", Engine::AnimationClip::Property::Scale,
        {{0.0f, Engine::Vector3(from, from, 1.0f)}, {seconds, Engine::Vector3(to, to, 1.0f)}});
    clip->AddEvent(seconds, "AnimationEnd");
    return clip;
}

// The selection frame: four strips round the cell, so the picture inside
// stays visible.
GameObject& SelectionFrame(Transform& cell)
{
    GameObject& frame = Node("Frame", cell);
    Rect(frame).StretchToParent();
    // Each strip stretches along its edge, where the anchors differ and the size is 0, and is 6
    // units thick across it.
    const struct {
        const char* name;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 size;
    } strips[] = {
        {"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, FrameThickness}},
        {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, FrameThickness}},
        {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {FrameThickness, 0.0f}},
        {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {FrameThickness, 0.0f}},
    };
    for (const auto& strip : strips) {
        GameObject& part = Node(strip.name, frame.transform());
        // The pivot is the midpoint of the anchors, which keeps the strip inside the cell: Top
        // gives (0.5, 1), so it hangs down from the upper edge, and Left gives (0, 0.5), so it
        // extends to the right.
        const Vector2 pivot{
            (strip.anchorMin.x + strip.anchorMax.x) / 2.0f, (strip.anchorMin.y + strip.anchorMax.y) / 2.0f};
        Rect(part).Set(strip.anchorMin, strip.anchorMax, pivot, {0.0f, 0.0f}, strip.size);
        Picture(part, FrameColor, false);
    }
    // Hidden at first; the cell component receives this object as its `frame`.
    frame.SetActive(false);
    return frame;
}

// One collection cell: picture, name, price with its icon, selection frame.
// `pictureSize` differs for the square cube icons and the tall backgrounds.
GameObject& ItemCell(const std::string& name, Transform* parent, Vector2 pictureSize)
{
    // Without a parent the cell becomes a tree of its own. Only its size is set here; once the
    // cell is in a list, CellGrid sets both position and size.
    GameObject& root = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    root.AddComponent<RectTransform>().sizeDelta = {CellWidth, CellHeight};
    Picture(root, Color::White(), true);
    auto& button = root.AddComponent<Engine::Button>();
    auto& cell = root.AddComponent<CubicItemButton>();

    GameObject& picture = Node("ItemImage", root.transform());
    Rect(picture).Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f}, pictureSize);
    Image& itemImage = Picture(picture, Color::White(), false);
    itemImage.preserveAspect = true;

    GameObject& title = Node("ItemNameText", root.transform());
    // Measured from the bottom edge, the name covers 48 to 80 and the cost icon below it 15 to 37,
    // so the two do not overlap.
    Rect(title).Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 48.0f}, {CellWidth - 12.0f, 32.0f});
    Text& nameText = Label(title, 22, Color::Black(), Text::Alignment::MiddleCenter);

    GameObject& costIcon = Node("CostImage", root.transform());
    Rect(costIcon).Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {-44.0f, 26.0f}, {22.0f, 22.0f});
    Image& costImage = Picture(costIcon, Color::Black(), false);
    // The price hangs under its icon, so hiding the icon hides the price.
    GameObject& cost = Node("CostText", costIcon.transform());
    // The price starts 8 units to the right of the icon: the icon ends at -44 + 11 = -33 from the
    // cell's centre line, so the price begins at -25.
    Rect(cost).Set({1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.5f}, {8.0f, 0.0f}, {90.0f, 30.0f});
    Text& costText = Label(cost, 22, Color::Black(), Text::Alignment::MiddleLeft);
    costText.horizontalOverflow = Text::HorizontalWrap::Overflow;

    GameObject& frame = SelectionFrame(root.transform());

    // These pointers do not own their targets, which are all parts of the same tree.
    cell.onButton = &button;
    cell.itemImage = &itemImage;
    cell.itemNameText = &nameText;
    cell.costImage = &costImage;
    cell.costText = &costText;
    cell.frame = &frame;
    button.onClick.AddListener({cell, &CubicItemButton::OnClick});
    return root;
}

GameObject& CubeCell(Transform* parent)
{
    return ItemCell("CubicItemButton", parent, {120.0f, 120.0f});
}

// The picture is taller than in CubeCell, but the outer size is the same, so both lists can share
// one grid setup.
GameObject& BgCell(Transform* parent)
{
    return ItemCell("BgItemButton", parent, {90.0f, 140.0f});
}

// The parts of a scrolling list that the dialog needs: the scroller, the rect that holds the
// cells, and the object to switch on or off as a whole. The pointers own nothing.
struct List {
    Engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    GameObject* view = nullptr;
};

// Builds the view, its mask, the content and the scroller. The view stands still and clips, while
// the content moves inside it and gets its height from CellGrid.
List ScrollList(const std::string& name, Transform& parent)
{
    GameObject& view = Node(name, parent);
    Centred(view, {0.0f, -70.0f}, {ListWidth, ListHeight});
    // The list's own background takes the drags that scroll it.
    Picture(view, ListColor, true);
    view.AddComponent<Engine::RectMask2D>();
    GameObject& content = Node("Content", view.transform());
    // Anchors and pivot lie on the view's top edge, so the content takes the view's width and
    // grows downwards. ListHeight is only its height until the grid first arranges the cells.
    Rect(content).Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, ListHeight});
    auto& grid = content.AddComponent<CellGrid>();
    grid.columns = Columns;
    grid.cellSize = {CellWidth, CellHeight};
    grid.spacing = {CellSpacing, CellSpacing};
    // Centres the columns: (560 - 3 * 168 - 2 * 14) / 2 = 14 on each side. The grid uses the same
    // value above the first row and below the last.
    grid.padding = (ListWidth - Columns * CellWidth - (Columns - 1) * CellSpacing) / 2.0f;
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.content = &Rect(content);
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.movementType = Engine::ScrollRect::MovementType::Clamped;
    return {&scroll, &Rect(content), &view};
}

// Builds a tab with an icon. The Button added here has to be present when Dialog binds the click,
// because the binding fetches it from the object. A null icon leaves the picture without a sprite.
Framework::ToggleObserver& Tab(
    const std::string& name, Transform& parent, float x, std::shared_ptr<const Engine::Sprite> icon)
{
    GameObject& tab = Node(name, parent);
    Centred(tab, {x, 340.0f}, {200.0f, 90.0f});
    Picture(tab, Color::White(), true);
    tab.AddComponent<Engine::Button>();
    auto& toggle = tab.AddComponent<Framework::ToggleObserver>();
    // Without sprites the toggle shows white when off and this when on.
    toggle.pressButtonColor = FrameColor;
    GameObject& iconObject = Node("Icon", tab.transform());
    Centred(iconObject, {0.0f, 0.0f}, {70.0f, 70.0f});
    Image& iconImage = Picture(iconObject, Color::White(), false);
    iconImage.sprite = std::move(icon);
    iconImage.preserveAspect = true;
    toggle.upperImage = &iconImage;
    toggle.pressColor = Color::White();
    toggle.normalColor = {0.6f, 0.6f, 0.6f, 1.0f};
    return toggle;
}

// Builds the collection dialog: dimmer, panel, point total, two tabs, two lists and the close
// button. The parts come before the component because it is given pointers to them. The root is
// switched off at the end, so a new instance stays hidden until it is shown.
GameObject& Dialog(Transform* parent)
{
    GameObject& root = parent ? GameObject::Create("CollectionDialog", parent) : GameObject::Create("CollectionDialog");
    root.AddComponent<RectTransform>().StretchToParent();
    Picture(root, Dimmer, true);

    GameObject& panel = Node("Panel", root.transform());
    Centred(panel, {0.0f, 0.0f}, {PanelWidth, PanelHeight});
    SlicedArt(panel, "panel", PanelColor, true);

    GameObject& pointIcon = Node("PointIcon", panel.transform());
    Centred(pointIcon, {-150.0f, 430.0f}, {44.0f, 44.0f});
    Picture(pointIcon, PointColor, false);
    GameObject& point = Node("TotalPointText", panel.transform());
    Centred(point, {20.0f, 430.0f}, {260.0f, 60.0f});
    Text& pointText = Label(point, 44, PointColor, Text::Alignment::MiddleCenter);
    pointText.horizontalOverflow = Text::HorizontalWrap::Overflow;
    GameObject& unit = Node("PointUnit", panel.transform());
    Centred(unit, {170.0f, 424.0f}, {60.0f, 40.0f});
    Label(unit, 28, PointColor, Text::Alignment::MiddleLeft).text = "pt";

    auto& cubeTab
        = Tab("CubeButton", panel.transform(), -110.0f, SheetSprite(CollectionDialog::CubeSheetPath("cube1"), "cube4"));
    auto& bgTab = Tab("BgButton", panel.transform(), 110.0f, SheetSprite(CollectionDialog::BgSheetPath("bg1"), "bg1"));

    // Both lists occupy the same place on the panel, so only one of them should be active at a
    // time.
    const List cubes = ScrollList("ScrollCubeView", panel.transform());
    const List backgrounds = ScrollList("ScrollBgView", panel.transform());

    GameObject& close = Node("CloseButton", panel.transform());
    Centred(close, {0.0f, -450.0f}, {240.0f, 64.0f});
    SlicedArt(close, "button_no", {0.62f, 0.24f, 0.24f, 1.0f}, true);
    close.AddComponent<Engine::Button>();
    GameObject& closeIcon = Node("Icon", close.transform());
    Centred(closeIcon, {0.0f, 0.0f}, {44.0f, 44.0f});
    Image& closeImage = Picture(closeIcon, Color::White(), false);
    closeImage.sprite = UiArt("icon_close");
    // Without the art the picture would be a plain white square, so it is switched off and a
    // multiplication sign is drawn by a label on the same object.
    if (!closeImage.sprite) {
        closeImage.enabled = false;
        Label(closeIcon, 36, Color::White(), Text::Alignment::MiddleCenter).text = "\u00D7";
    }

    // The animator ignores the time scale, so the dialog can still open and close while game time
    // is stopped.
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.ignoreTimeScale = true;
    animator.AddState("Open", ScaleClip("Open", 0.6f, 1.0f, 0.2f));
    animator.AddState("Close", ScaleClip("Close", 1.0f, 0.6f, 0.15f));
    // Puts the panel at full size at once and still carries the end event, so code that waits for
    // the event need not treat this state apart.
    animator.AddState("OpenNoAnime", ScaleClip("OpenNoAnime", 1.0f, 1.0f, 0.0f));
    auto& observer = root.AddComponent<Framework::AnimationObserver>();

    auto& dialog = root.AddComponent<CollectionDialog>();
    dialog.animation = &observer;
    dialog.scrollCube = cubes.scroll;
    dialog.scrollBg = backgrounds.scroll;
    dialog.scrollCubeRoot = cubes.content;
    dialog.scrollBgRoot = backgrounds.content;
    dialog.scrollCubeView = cubes.view;
    dialog.scrollBgView = backgrounds.view;
    dialog.cubeButton = &cubeTab;
    dialog.bgButton = &bgTab;
    // Looked up by name here, which is why RegisterTemplates lists the cells ahead of this dialog.
    dialog.CubicItemButtonTemplate = Engine::Resources::LoadTemplate(CollectionLayout::CubicItemButtonTemplateName);
    dialog.BgItemButtonTemplate = Engine::Resources::LoadTemplate(CollectionLayout::BgItemButtonTemplateName);
    dialog.totalPointText = &pointText;

    // Connects an object's Button to a method of the dialog. The object must already carry a
    // Button, since the lookup is not checked.
    const auto bind = [&dialog](GameObject& object, void (CollectionDialog::*action)()) {
        object.GetComponent<Engine::Button>()->onClick.AddListener({dialog, action});
    };
    bind(cubeTab.gameObject(), &CollectionDialog::OnClickCubeButton);
    bind(bgTab.gameObject(), &CollectionDialog::OnClickBgButton);
    bind(close, &CollectionDialog::OnClickCancel);
    // The cube list is the one left active at the start.
    backgrounds.view->SetActive(false);
    root.SetActive(false);
    return root;
}

constexpr float InboxCellWidth = 520.0f;
constexpr float InboxCellHeight = 120.0f;

// One inbox cell; received entries are drawn darker.
GameObject& InboxCell(const std::string& name, Transform* parent, bool received)
{
    GameObject& root = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    root.AddComponent<RectTransform>().sizeDelta = {InboxCellWidth, InboxCellHeight};
    Picture(root, received ? Color{0.55f, 0.56f, 0.6f, 1.0f} : Color{0.93f, 0.93f, 0.95f, 1.0f}, true);
    auto& button = root.AddComponent<Engine::Button>();
    auto& cell = root.AddComponent<InventoryButtonList>();

    GameObject& picture = Node("TopImage", root.transform());
    // The picture covers 12 to 108 from the left edge, and the two texts beside it start at 124.
    Rect(picture).Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 0.0f}, {96.0f, 96.0f});
    Image& topImage = Picture(picture, Color::White(), false);
    topImage.preserveAspect = true;

    GameObject& item = Node("ItemText", root.transform());
    Rect(item).Set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {124.0f, -10.0f}, {380.0f, 40.0f});
    Text& itemText = Label(item, 28, Color::Black(), Text::Alignment::MiddleLeft);
    GameObject& comment = Node("CommentText", root.transform());
    Rect(comment).Set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {124.0f, -52.0f}, {380.0f, 30.0f});
    Text& commentText = Label(comment, 20, {0.25f, 0.25f, 0.3f, 1.0f}, Text::Alignment::MiddleLeft);
    GameObject& rest = Node("RestDayText", root.transform());
    // Placed from the lower right corner, this text covers 84 to 112 from the top, just below the
    // comment text, which ends at 82.
    Rect(rest).Set({1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-12.0f, 8.0f}, {260.0f, 28.0f});
    Text& restText = Label(rest, 20, {0.62f, 0.24f, 0.24f, 1.0f}, Text::Alignment::MiddleRight);

    cell.topImage = &topImage;
    cell.itemText = &itemText;
    cell.commentText = &commentText;
    cell.restDayText = &restText;
    button.onClick.AddListener({cell, &InventoryButtonList::OnClick});
    return root;
}

GameObject& PendingCell(Transform* parent)
{
    return InboxCell("InventoryNonRecievedButton", parent, false);
}

// Differs from PendingCell only in its name and its darker colour.
GameObject& ReceivedCell(Transform* parent)
{
    return InboxCell("InventoryRecievedButton", parent, true);
}

// A variant of Tab with a caption in place of the icon. The label covers the whole tab but takes
// no touches, so they reach the button.
Framework::ToggleObserver& TextTab(const std::string& name, Transform& parent, float x, const std::string& caption)
{
    GameObject& tab = Node(name, parent);
    Centred(tab, {x, 380.0f}, {240.0f, 80.0f});
    Picture(tab, Color::White(), true);
    tab.AddComponent<Engine::Button>();
    auto& toggle = tab.AddComponent<Framework::ToggleObserver>();
    toggle.pressButtonColor = FrameColor;
    GameObject& label = Node("Text", tab.transform());
    Rect(label).StretchToParent();
    // Dark on the white and the lit tab alike; the toggle recolours only
    // texts it is given.
    Label(label, 30, {0.13f, 0.15f, 0.22f, 1.0f}, Text::Alignment::MiddleCenter).text = caption;
    return toggle;
}

// Builds the inbox dialog in the same order as Dialog: parts first, then the component with its
// pointers, then the clicks. Both tabs share one list here, so there is a single scroll view, and
// the component gets two cell templates to fill it with.
GameObject& Inventory(Transform* parent)
{
    GameObject& root = parent ? GameObject::Create("InventoryDialog", parent) : GameObject::Create("InventoryDialog");
    root.AddComponent<RectTransform>().StretchToParent();
    Picture(root, Dimmer, true);

    GameObject& panel = Node("Panel", root.transform());
    Centred(panel, {0.0f, 0.0f}, {PanelWidth, PanelHeight});
    SlicedArt(panel, "panel", PanelColor, true);

    // The dialog's own texts are fixed ones, not localized.
    auto& pendingTab = TextTab("NonRecievedTab", panel.transform(), -125.0f, "受取BOX");
    auto& historyTab = TextTab("RecievedTab", panel.transform(), 125.0f, "受取履歴");

    GameObject& view = Node("ScrollView", panel.transform());
    // The list spans 320 down to -360, between the tabs, which end at 340, and the buttons, which
    // begin at -394.
    Centred(view, {0.0f, -20.0f}, {ListWidth, 680.0f});
    Picture(view, ListColor, true);
    view.AddComponent<Engine::RectMask2D>();
    GameObject& content = Node("Content", view.transform());
    Rect(content).Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 680.0f});
    auto& grid = content.AddComponent<CellGrid>();
    grid.columns = 1;
    grid.cellSize = {InboxCellWidth, InboxCellHeight};
    grid.spacing = {0.0f, 10.0f};
    // Centres the single column: (560 - 520) / 2 = 20 on each side.
    grid.padding = (ListWidth - InboxCellWidth) / 2.0f;
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.content = &Rect(content);
    scroll.horizontal = false;
    scroll.movementType = Engine::ScrollRect::MovementType::Clamped;

    GameObject& all = Node("AllRecieveButton", panel.transform());
    Centred(all, {-140.0f, -430.0f}, {240.0f, 72.0f});
    SlicedArt(all, "button_ok", {0.20f, 0.62f, 0.36f, 1.0f}, true);
    auto& allButton = all.AddComponent<Engine::Button>();
    GameObject& allLabel = Node("Text", all.transform());
    Rect(allLabel).StretchToParent();
    Label(allLabel, 30, Color::White(), Text::Alignment::MiddleCenter).text = "全受取";

    GameObject& close = Node("CloseButton", panel.transform());
    Centred(close, {140.0f, -430.0f}, {240.0f, 72.0f});
    SlicedArt(close, "button_no", {0.62f, 0.24f, 0.24f, 1.0f}, true);
    close.AddComponent<Engine::Button>();
    GameObject& closeLabel = Node("Text", close.transform());
    Rect(closeLabel).StretchToParent();
    Label(closeLabel, 30, Color::White(), Text::Alignment::MiddleCenter).text = "\u00D7";

    auto& animator = root.AddComponent<Engine::Animator>();
    animator.ignoreTimeScale = true;
    animator.AddState("Open", ScaleClip("Open", 0.6f, 1.0f, 0.2f));
    animator.AddState("Close", ScaleClip("Close", 1.0f, 0.6f, 0.15f));
    animator.AddState("OpenNoAnime", ScaleClip("OpenNoAnime", 1.0f, 1.0f, 0.0f));
    auto& observer = root.AddComponent<Framework::AnimationObserver>();

    auto& dialog = root.AddComponent<InventoryDialog>();
    dialog.animation = &observer;
    dialog.scroll = &scroll;
    dialog.scrollRoot = &Rect(content);
    dialog.allAcceptButton = &allButton;
    dialog.nonRevievedTab = &pendingTab;
    dialog.recievedTab = &historyTab;
    dialog.InventoryNonRecievedButtonTemplate
        = Engine::Resources::LoadTemplate(CollectionLayout::InventoryNonRecievedButtonTemplateName);
    dialog.InventoryRecievedButtonTemplate
        = Engine::Resources::LoadTemplate(CollectionLayout::InventoryRecievedButtonTemplateName);

    const auto bind = [&dialog](GameObject& object, void (InventoryDialog::*action)()) {
        object.GetComponent<Engine::Button>()->onClick.AddListener({dialog, action});
    };
    bind(pendingTab.gameObject(), &InventoryDialog::OnClickNonRecieveTab);
    bind(historyTab.gameObject(), &InventoryDialog::OnClickRecievedTab);
    bind(all, &InventoryDialog::OnClickAllRecieve);
    bind(close, &InventoryDialog::OnClickCancel);
    root.SetActive(false);
    return root;
}

} // namespace

// Links each template name to its builder. Cells come before the dialog that loads them by name;
// keep that order when adding a template. Both Build methods call this each time, so repeated
// calls are normal.
void CollectionLayout::RegisterTemplates()
{
    Engine::Resources::EnsureTemplate(CubicItemButtonTemplateName, CubeCell);
    Engine::Resources::EnsureTemplate(BgItemButtonTemplateName, BgCell);
    Engine::Resources::EnsureTemplate(CollectionDialogTemplateName, Dialog);
    Engine::Resources::EnsureTemplate(InventoryNonRecievedButtonTemplateName, PendingCell);
    Engine::Resources::EnsureTemplate(InventoryRecievedButtonTemplateName, ReceivedCell);
    Engine::Resources::EnsureTemplate(InventoryDialogTemplateName, Inventory);
}

// Registers first so that the lookup finds the template, then returns the component of the new
// instance. Neither lookup is checked: this relies on Dialog having added the component to the
// root.
CollectionDialog& CollectionLayout::BuildCollectionDialog(Transform* parent)
{
    RegisterTemplates();
    GameObject& object = Engine::Resources::LoadTemplate(CollectionDialogTemplateName)->Instantiate(parent);
    return *object.GetComponent<CollectionDialog>();
}

// Works like BuildCollectionDialog, with Inventory as the builder behind the name.
InventoryDialog& CollectionLayout::BuildInventoryDialog(Transform* parent)
{
    RegisterTemplates();
    GameObject& object = Engine::Resources::LoadTemplate(InventoryDialogTemplateName)->Instantiate(parent);
    return *object.GetComponent<InventoryDialog>();
}

} // namespace Client::Game
