/*
 * Builds the play screen's whole object tree in code and returns the addresses of the parts that
 * other code drives. Small helpers create positioned nodes, images, labels and buttons; the Make
 * functions combine them into the gauge, menu button, captions and the two end-of-stage panels,
 * filling in each container's fields as they go. Build calls them in turn under one canvas, then
 * registers the tap effect's template before adding the manager that refers to it by name.
 * Captions and panels start inactive, so a container's fields are already set when it is first
 * shown. Clicks inside the two panels go to the methods of their containers, while the menu button
 * and play area are returned without listeners.
 */
#include "game/layouts/hud/HudLayout.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/observers/AnimationObserver.h"
#include "framework/ui/widgets/ButtonInteractObserver.h"
#include "framework/ui/widgets/TextEffectObserver.h"
#include "framework/ui/widgets/TextTypewriter.h"
#include "game/layouts/hud/HudArt.h"
#include "game/ui/panels/CanvasGroupObserver.h"
#include "game/ui/panels/RetryButton.h"

namespace Client::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Text;
using Engine::Transform;
using Engine::Vector2;

// The look of the play screen.
constexpr Color CaptionWhite{1.0f, 0.98f, 0.92f, 1.0f};
constexpr Color FailedRed{1.0f, 0.27f, 0.2f, 1.0f};
constexpr Color ClearGold{1.0f, 0.84f, 0.22f, 1.0f};
constexpr Color RingOrange{1.0f, 0.58f, 0.12f, 1.0f};
constexpr Color ContinueGreen{0.16f, 0.72f, 0.36f, 1.0f};
constexpr Color PanelBlue{0.11f, 0.13f, 0.2f, 0.96f};
constexpr Color ButtonBlue{0.2f, 0.45f, 0.85f, 1.0f};
constexpr Color GaugeGreen{0.45f, 0.9f, 0.35f, 1.0f};
// Translucent black behind the caption bands, which keeps the play area visible through them.
constexpr Color Shade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color CoverColor{0.1f, 0.0f, 0.02f, 1.0f};
// The cover darkens the road without hiding the runner's fall.
constexpr float CoverStrength = 0.7f;

// Serves both as an anchor, the middle of the parent, and as the pivot, the middle of the object
// itself.
const Vector2 Centre{0.5f, 0.5f};

// Creates an object of fixed size. Both anchors are the same point, so the object does not stretch
// with its parent, and `position` is the offset of its centre from that point. Y grows upwards:
// anchor (0.5, 1) with y -80 lies 80 units below the parent's top edge.
GameObject& Node(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>().Set(anchor, anchor, Centre, position, size);
    return object;
}

// Creates an object that fills its parent and follows its size, for layers such as shades, fills
// and button captions.
GameObject& Stretch(const std::string& name, Transform& parent)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>().StretchToParent();
    return object;
}

// Adds an image that ignores touches unless `hits` is set, so decoration does not take presses
// meant for what lies beneath it. Without a sprite the image has just its colour.
Image& Picture(
    GameObject& object, const Color& color, std::shared_ptr<const Engine::Sprite> sprite = nullptr, bool hits = false)
{
    Image& image = object.AddComponent<Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    image.raycastTarget = hits;
    return image;
}

// A panel sprite stretched with its corners kept round.
Image& Panel(GameObject& object, const Color& color, int radius, bool hits = false)
{
    // The colour is painted into the sprite, so the image's own colour stays white. Radius 24
    // gives a 52 pixel sprite with borders of 25, which leaves 2 pixels in the middle to stretch
    // while the corners keep their shape. The object should measure at least two borders each way,
    // here 50.
    Image& image
        = Picture(object, Color::White(), HudArt::RoundedRect(radius * 2 + 4, radius * 2 + 4, radius, color), hits);
    image.type = Image::Type::Sliced;
    const auto border = static_cast<float>(radius + 1);
    image.border = {border, border, border, border};
    return image;
}

Text& Label(GameObject& object, const std::string& caption, int size, const Color& color,
    Text::Alignment alignment = Text::Alignment::MiddleCenter)
{
    Text& text = object.AddComponent<Text>();
    text.text = caption;
    text.fontSize = size;
    text.color = color;
    text.alignment = alignment;
    // Overflow in both directions keeps a caption whole and on its line even when it is larger
    // than its rectangle, so the sizes passed in mainly place the text.
    text.horizontalOverflow = Text::HorizontalWrap::Overflow;
    text.verticalOverflow = Text::VerticalWrap::Overflow;
    // Labels often lie on top of buttons; they must not take the press.
    text.raycastTarget = false;
    return text;
}

Text& LabelNode(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const std::string& caption,
    int fontSize, const Color& color)
{
    return Label(Node(name, parent, Centre, position, size), caption, fontSize, color);
}

Engine::Button& MakeButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size,
    const Color& color, const std::string& caption, int fontSize)
{
    GameObject& object = Node(name, parent, Centre, position, size);
    // The panel is the button's touch surface, so it has to accept hits. The radius of 24 is
    // fixed, which suits buttons at least 50 units wide and high.
    Panel(object, color, 24, true);
    Engine::Button& button = object.AddComponent<Engine::Button>();
    // An empty caption creates no label, for buttons that bring their own content, and `fontSize`
    // is then unused.
    if (!caption.empty()) {
        Label(Stretch("Text", object.transform()), caption, fontSize, Color::White());
    }
    return button;
}

// A caption band across the screen, animated character by character.
Framework::TextEffectObserver& MakeTelop(
    Transform& parent, const std::string& name, const std::string& caption, const Color& color, float y)
{
    GameObject& root = Node(name, parent, Centre, {0.0f, y}, {640.0f, 210.0f});
    auto& observer = root.AddComponent<Framework::TextEffectObserver>();
    Picture(Stretch("Band", root.transform()), Shade);
    GameObject& captionObject = Stretch("Caption", root.transform());
    Text& text = Label(captionObject, caption, 120, color);
    auto& typewriter = captionObject.AddComponent<Framework::TextTypewriter>();
    typewriter.target = &text;
    // The caption shows only while it is written out, so it is written
    // slowly enough to be read: about a second for a stage caption.
    typewriter.characterInterval = 0.15f;
    // The observer and the typewriter refer to the same Text, so a caption set through the
    // observer is the one being written out.
    observer.text = &text;
    observer.animator = &typewriter;
    // Hidden until it is played; the captions share one place on the screen.
    root.SetActive(false);
    return observer;
}

StageProgressGauge& MakeGauge(Transform& parent)
{
    // Hangs 80 units below the top edge, level with the menu button, and is moved 30 units left of
    // the middle.
    GameObject& root = Node("ProgressGauge", parent, {0.5f, 1.0f}, {-30.0f, -80.0f}, {340.0f, 26.0f});
    auto& gauge = root.AddComponent<StageProgressGauge>();
    Panel(Stretch("Back", root.transform()), {0.0f, 0.0f, 0.0f, 0.55f}, 12);
    GameObject& fillObject = Stretch("Fill", root.transform());
    // An image has a single type, so a filled one cannot be sliced as well. The bar is therefore
    // painted at the gauge's full size, 340 by 26, to keep its round ends undistorted.
    Image& fill = Picture(fillObject, Color::White(), HudArt::RoundedRect(340, 26, 12, GaugeGreen));
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
    // Starts empty and grows from the left as the amount goes from 0 to 1.
    fill.fillAmount = 0.0f;
    gauge.gauge = &fill;
    // Both end labels start empty and fully transparent, so they stay unseen until their text and
    // colour are set.
    Color hidden = Color::White();
    hidden.a = 0.0f;
    // The labels touch the ends of the bar: a centre at 215 less half of the width of 90 gives
    // 170, which is half of the bar's 340.
    gauge.startText = &LabelNode("StartText", root.transform(), {-215.0f, 0.0f}, {90.0f, 50.0f}, "", 38, hidden);
    gauge.GoalText = &LabelNode("GoalText", root.transform(), {215.0f, 0.0f}, {90.0f, 50.0f}, "", 38, hidden);
    return gauge;
}

// Builds the three-bar icon button in the top right corner. No listener is attached here; the
// caller gets the button and decides what a press does.
Engine::Button& MakeMenuButton(Transform& parent)
{
    GameObject& root = Node("MenuButton", parent, {1.0f, 1.0f}, {-60.0f, -80.0f}, {84.0f, 84.0f});
    Panel(root, {0.0f, 0.0f, 0.0f, 0.55f}, 20, true);
    auto& button = root.AddComponent<Engine::Button>();
    // The bars sit at y 16, 0 and -16, each 7 high, which leaves gaps of 9. They ignore touches,
    // so a press on a bar still counts for the panel behind.
    for (int bar = 0; bar < 3; ++bar) {
        GameObject& line = Node("Bar" + std::to_string(bar), root.transform(), Centre,
            {0.0f, 16.0f - 16.0f * static_cast<float>(bar)}, {44.0f, 7.0f});
        Picture(line, CaptionWhite);
    }
    return button;
}

// Builds the continue prompt: a countdown ring around a round button, with the remaining time
// written on it. The disc is the one part that accepts touches. Its click goes to FailedContainer,
// while RetryButton receives the ring, the texts and the interaction observer it works with.
FailedContainer& MakeFailedPanel(Transform& parent)
{
    GameObject& root = Stretch("FailedPanel", parent);
    auto& panel = root.AddComponent<FailedContainer>();
    root.AddComponent<Engine::CanvasGroup>();
    auto& fader = root.AddComponent<CanvasGroupObserver>();
    panel.canvasGroup = &fader;
    // Touches pass through the shade to the play area: one there gives up.
    Picture(Stretch("Shade", root.transform()), {0.0f, 0.0f, 0.0f, 0.35f});
    LabelNode("Title", root.transform(), {0.0f, 330.0f}, {600.0f, 100.0f}, "CONTINUE?", 84, CaptionWhite);
    LabelNode("SubTitle", root.transform(), {0.0f, 255.0f}, {600.0f, 50.0f}, "動画を見てつづきから", 36,
        {0.9f, 0.9f, 0.9f, 1.0f});

    GameObject& retryRoot = Node("RetryButton", root.transform(), Centre, {0.0f, 10.0f}, {320.0f, 320.0f});
    auto& retry = retryRoot.AddComponent<RetryButton>();
    panel.retryButton = &retry;
    Picture(
        Stretch("RingBack", retryRoot.transform()), {1.0f, 1.0f, 1.0f, 0.2f}, HudArt::Ring(320, 30.0f, Color::White()));
    // Lies exactly over the faint ring of the same size, so the faint one shows wherever this one
    // is not filled. The fill starts at the top and runs counter-clockwise.
    Image& ring = Picture(Stretch("Ring", retryRoot.transform()), Color::White(), HudArt::Ring(320, 30.0f, RingOrange));
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillOrigin = static_cast<int>(Image::Origin360::Top);
    ring.fillClockwise = false;
    retry.buttonImage = &ring;

    GameObject& buttonObject = Node("Button", retryRoot.transform(), Centre, {0.0f, 0.0f}, {236.0f, 236.0f});
    // The disc's radius is 236 / 2 - 1 = 117 and the ring's inner radius is 129, so 12 units stay
    // free between them.
    Picture(buttonObject, Color::White(), HudArt::Disc(236, ContinueGreen), true);
    auto& button = buttonObject.AddComponent<Engine::Button>();
    auto& interact = buttonObject.AddComponent<Framework::ButtonInteractObserver>();
    retry.retryButton = &interact;
    retry.timeText = &Label(Stretch("TimeText", buttonObject.transform()), "5", 130, Color::White());
    // This caption is a child of the panel and not of the retry object, so switching the retry
    // object off does not hide it.
    retry.buttonText
        = &LabelNode("ButtonText", root.transform(), {0.0f, -210.0f}, {600.0f, 70.0f}, "CONTINUE", 56, CaptionWhite);
    button.onClick.AddListener({panel, &FailedContainer::OnClickRetry});
    root.SetActive(false);
    return panel;
}

// Builds the result window: a shade over the whole screen and a 580 by 800 frame whose rows are
// placed from the frame's centre. Texts that depend on the outcome start empty, and
// ResultContainer keeps pointers to them to fill in.
ResultContainer& MakeResultPanel(Transform& parent)
{
    GameObject& root = Stretch("ResultPanel", parent);
    auto& result = root.AddComponent<ResultContainer>();
    root.AddComponent<Engine::CanvasGroup>();
    result.canvasGroup = &root.AddComponent<CanvasGroupObserver>();
    // The result is modal: its shade takes the touches.
    Picture(Stretch("Shade", root.transform()), {0.0f, 0.0f, 0.0f, 0.6f}, nullptr, true);
    GameObject& frame = Node("Frame", root.transform(), Centre, {0.0f, 0.0f}, {580.0f, 800.0f});
    Panel(frame, PanelBlue, 32);
    Transform& body = frame.transform();

    result.titleText = &LabelNode("TitleText", body, {0.0f, 310.0f}, {540.0f, 90.0f}, "", 72, ClearGold);
    result.subTitleText = &LabelNode("SubTitleText", body, {0.0f, 230.0f}, {540.0f, 60.0f}, "", 34, CaptionWhite);

    // The point row has its own root, so it can be shown or hidden as one while the item row
    // stays. Its three labels meet without overlapping: -250 to -90, -90 to 110 and 110 to 270.
    GameObject& points = Node("PointRoot", body, Centre, {0.0f, 110.0f}, {540.0f, 120.0f});
    result.pointRoot = &points;
    LabelNode("PointLabel", points.transform(), {-170.0f, 0.0f}, {160.0f, 60.0f}, "PT", 40, {0.8f, 0.85f, 1.0f, 1.0f});
    result.currentPointText
        = &LabelNode("CurrentPointText", points.transform(), {10.0f, 0.0f}, {200.0f, 80.0f}, "0", 64, CaptionWhite);
    result.getPointText
        = &LabelNode("GetPointText", points.transform(), {190.0f, 0.0f}, {160.0f, 60.0f}, "", 42, ClearGold);

    LabelNode("ItemLabel", body, {-110.0f, 10.0f}, {260.0f, 50.0f}, "アイテム", 34, {0.8f, 0.85f, 1.0f, 1.0f});
    result.itemCountText = &LabelNode("ItemCountText", body, {110.0f, 10.0f}, {160.0f, 50.0f}, "0", 40, CaptionWhite);

    Engine::Button& pointButton
        = MakeButton("PointButton", body, {0.0f, -90.0f}, {420.0f, 90.0f}, RingOrange, "動画でポイント2倍", 34);
    result.pointButton = &pointButton.gameObject().AddComponent<Framework::ButtonInteractObserver>();

    // Created without a caption because the icon and text below are changed separately by the
    // container.
    Engine::Button& next = MakeButton("NextButton", body, {0.0f, -210.0f}, {420.0f, 100.0f}, ContinueGreen, "", 0);
    GameObject& icon = Node("NextIcon", next.transform(), Centre, {-150.0f, 0.0f}, {64.0f, 64.0f});
    result.nextIcon = &Picture(icon, Color::White(), HudArt::Arrow(64, Color::White()));
    // The button shows the arrow at first; this second icon is painted now and kept ready for the
    // container to swap in.
    result.iconRetrySprite = HudArt::RetryArrow(64, Color::White());
    result.nextText = &LabelNode("NextText", next.transform(), {20.0f, 0.0f}, {300.0f, 80.0f}, "", 44, Color::White());

    // The two lower buttons are 200 wide at -110 and 110, leaving 20 between them and lining up
    // with the 420 wide buttons above. Just this one is stored in the container, as a whole object
    // that can be switched on or off.
    Engine::Button& retry
        = MakeButton("RetryButton", body, {-110.0f, -325.0f}, {200.0f, 80.0f}, ButtonBlue, "Retry", 36);
    result.retryButton = &retry.gameObject();
    Engine::Button& stages
        = MakeButton("StageSelectButton", body, {110.0f, -325.0f}, {200.0f, 80.0f}, ButtonBlue, "Stages", 36);

    next.onClick.AddListener({result, &ResultContainer::OnClickPlay});
    retry.onClick.AddListener({result, &ResultContainer::OnClickRetry});
    stages.onClick.AddListener({result, &ResultContainer::OnClickStageSelect});
    pointButton.onClick.AddListener({result, &ResultContainer::OnClickMoviePoint});
    root.SetActive(false);
    return result;
}

// Builds one tap ring; registered as the template's builder, so it takes the parent as a pointer.
// The empty curve path addresses the effect itself, and the scale takes the 150 unit ring from
// 52.5 through 150 at 0.12 seconds to 187.5 at 0.3.
GameObject& BuildTapEffect(Transform* parent)
{
    GameObject& effect = GameObject::Create("TapEffect", parent);
    effect.AddComponent<RectTransform>().Set(Centre, Centre, Centre, {0.0f, 0.0f}, {150.0f, 150.0f});
    Picture(effect, Color::White(), HudArt::Ring(150, 12.0f, {0.75f, 0.95f, 1.0f, 0.9f}));
    auto clip = std::make_shared<Engine::AnimationClip>(TapEffectManager::StartAnimation);
    clip->AddCurve("", Engine::AnimationClip::Property::Scale,
        {{0.0f, {0.35f, 0.35f, 1.0f}}, {0.12f, {1.0f, 1.0f, 1.0f}}, {0.3f, {1.25f, 1.25f, 1.0f}}});
    // The effect switches itself off at its end, ready to be reused.
    clip->AddEvent(0.3f, "ActiveFalse");
    auto& animator = effect.AddComponent<Engine::Animator>();
    animator.AddState(TapEffectManager::StartAnimation, clip);
    animator.SetDefaultState(TapEffectManager::StartAnimation);
    // Taps still get their ring while the game's time is slowed or stopped.
    animator.ignoreTimeScale = true;
    effect.AddComponent<Framework::AnimationObserver>();
    return effect;
}

} // namespace

// Can be called repeatedly: a template already known under this name is returned, so the builder
// is registered once.
const Engine::Template* HudLayout::RegisterTapEffect()
{
    if (const Engine::Template* known = Engine::Resources::LoadTemplate(TapEffectTemplateName)) {
        return known;
    }
    return Engine::Resources::RegisterTemplate(TapEffectTemplateName, BuildTapEffect);
}

// Each call builds another canvas; just the event system and the tap template are reused. The
// returned addresses point into the scene's objects, so they must not be used after the canvas is
// destroyed.
HudLayout::References HudLayout::Build(Transform* parent)
{
    References refs;
    // Touches need an event system, but a scene may already have one, and a second is not wanted.
    if (!Engine::EventSystem::current()) {
        GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }
    GameObject& canvasObject = GameObject::Create("HudCanvas", parent);
    refs.canvas = &canvasObject.AddComponent<Engine::Canvas>();
    refs.canvas->sortingOrder = SortingOrder;
    canvasObject.AddComponent<Engine::CanvasScaler>();
    Transform& root = canvasObject.transform();

    // A transparent image that accepts hits gives the event trigger a surface covering the whole
    // screen without drawing anything.
    GameObject& area = Stretch("PlayArea", root);
    Picture(area, Color::Clear(), nullptr, true);
    refs.playArea = &area.AddComponent<Engine::EventTrigger>();

    GameObject& hud = Stretch("GameContainer", root);
    refs.gameContainer = &hud.AddComponent<GameContainer>();
    // The group's strength multiplies the cover's own alpha, so a fade can run from 0 to 1 and
    // still peak at 0.7; halfway it shows 0.35.
    GameObject& coverGroup = Stretch("GameOverCover", hud.transform());
    coverGroup.AddComponent<Engine::CanvasGroup>().alpha = CoverStrength;
    // Opaque at first: the start of a stage clears it.
    refs.gameContainer->gameOverFadeImage = &Picture(Stretch("Cover", coverGroup.transform()), CoverColor);

    refs.progressGauge = &MakeGauge(root);
    refs.menuButton = &MakeMenuButton(root);

    GameObject& telops = Stretch("TelopContainer", root);
    refs.telopContainer = &telops.AddComponent<TelopContainer>();
    // Index 0 is the start caption, 1 the failure and 2 the clear; a lookup by position depends on
    // this order.
    refs.telopContainer->telopList = {
        &MakeTelop(telops.transform(), "StartTelop", "Stage", CaptionWhite, 180.0f),
        &MakeTelop(telops.transform(), "FailedTelop", "FAILED", FailedRed, 180.0f),
        &MakeTelop(telops.transform(), "ClearTelop", "CLEAR!", ClearGold, 180.0f),
    };
    refs.gameContainer->telopContainer = refs.telopContainer;

    refs.failedContainer = &MakeFailedPanel(root);
    refs.resultContainer = &MakeResultPanel(root);

    // Registered before the manager is created, so the name given to it below already leads to a
    // template.
    RegisterTapEffect();
    GameObject& effects = Stretch("TapEffectManager", root);
    auto& manager = effects.AddComponent<TapEffectManager>();
    manager.effectTemplateName = TapEffectTemplateName;
    manager.canvasType = TapEffectManager::CanvasType::ScreenSpaceOverlay;
    // Takes the object that the class reports as its instance, which is the one other users of
    // Instance() reach, and not the local `manager`.
    refs.tapEffectManager = &TapEffectManager::Instance();
    return refs;
}

} // namespace Client::Game
