/*
 * Builds three dialogs in code, one with a single button, one with a yes/no choice and one with a
 * text field, and registers them as templates. BuildFrame makes the parts they share, Bind adds
 * the dialog component and points it at those parts, and each builder then adds its own buttons
 * and listeners. Build creates the canvas, instantiates one dialog of each kind on it and hands
 * them to the shared DialogManager. The dialogs are built inactive.
 */
#include "game/layouts/dialogs/DialogLayout.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/observers/AnimationObserver.h"
#include "framework/ui/widgets/TextHeightFitter.h"

namespace Client::Game {

namespace {

using Engine::AnimationClip;
using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Text;
using Engine::Transform;
using Engine::Vector2;

const Color Dimmer{0.0f, 0.0f, 0.0f, 0.6f};
const Color PanelColor{0.13f, 0.15f, 0.22f, 1.0f};
const Color TitleColor{1.0f, 0.86f, 0.35f, 1.0f};
const Color MessageColor = Color::White();
const Color PositiveColor{0.20f, 0.62f, 0.36f, 1.0f};
const Color NegativeColor{0.62f, 0.24f, 0.24f, 1.0f};
const Color FieldColor{0.93f, 0.93f, 0.95f, 1.0f};
const Color FieldTextColor{0.1f, 0.1f, 0.12f, 1.0f};
const Color PlaceholderColor{0.55f, 0.55f, 0.6f, 1.0f};

constexpr int TitleSize = 34;
constexpr int MessageSize = 28;
constexpr int ButtonTextSize = 30;
// Leaves 30 units free on each side of the panel.
constexpr float TextWidth = DialogLayout::PanelWidth - 60.0f;
constexpr float ButtonHeight = 72.0f;

// The art of the panels, when its sheet is packaged; plain colours
// otherwise.
std::shared_ptr<const Engine::Sprite> Art(const std::string& name)
{
    // Loaded on first use and kept for the process, so the warning appears at most once and an
    // empty result is not retried.
    static const std::vector<std::shared_ptr<Engine::Sprite>> sheet = [] {
        auto sprites = Engine::Resources::LoadSprites(DialogLayout::SpriteSheetName);
        if (sprites.empty()) {
            Engine::Log::Warning(std::string("SpriteSheet[") + DialogLayout::SpriteSheetName
                + "] is missing; dialogs are drawn in plain colours");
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

GameObject& Node(const std::string& name, Transform& parent)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>();
    return object;
}

RectTransform& Rect(GameObject& object)
{
    return *object.GetComponent<RectTransform>();
}

// Uses the named art if the sheet has it and `color` otherwise. The 24 unit border keeps the
// corners unstretched at different picture sizes. `hits` decides whether the picture takes
// touches.
Image& Picture(GameObject& object, const Color& color, const std::string& spriteName, bool hits)
{
    Image& image = object.AddComponent<Image>();
    image.raycastTarget = hits;
    image.sprite = Art(spriteName);
    if (image.sprite) {
        // The art carries its own colour; the tint stays white.
        image.type = Image::Type::Sliced;
        image.border = {24.0f, 24.0f, 24.0f, 24.0f};
        image.color = Color::White();
    } else {
        image.color = color;
    }
    return image;
}

// Text wraps at the rect's width but may run past its bottom instead of being cut, which suits
// titles and messages whose height is fitted to their text.
Text& Label(GameObject& object, int size, const Color& color, Text::Alignment alignment)
{
    Text& text = object.AddComponent<Text>();
    text.fontSize = size;
    text.color = color;
    text.alignment = alignment;
    text.horizontalOverflow = Text::HorizontalWrap::Wrap;
    text.verticalOverflow = Text::VerticalWrap::Overflow;
    text.raycastTarget = false;
    return text;
}

// Grows the panel from its centre and back; every state reports its end.
std::shared_ptr<AnimationClip> ScaleClip(const std::string& name, float from, float to, float seconds)
{
    auto clip = std::make_shared<AnimationClip>(name);
    // The target is found by the name "Panel", so BuildFrame must keep that node name. The end
    // event falls on the last key, which is time 0 for a clip of zero length.
    clip->AddCurve("Panel", AnimationClip::Property::Scale,
        {{0.0f, Engine::Vector3(from, from, 1.0f)}, {seconds, Engine::Vector3(to, to, 1.0f)}});
    clip->AddEvent(seconds, "AnimationEnd");
    return clip;
}

// Carries the shared parts from BuildFrame to Bind and the builders. The pointers refer to objects
// in the tree under `root` and do not own them.
struct Frame {
    GameObject* root = nullptr;
    RectTransform* panel = nullptr;
    Text* title = nullptr;
    Text* message = nullptr;
    Transform* buttons = nullptr;
};

// The dimmer, the panel, its title and the message below it. The message
// hangs from the title's bottom edge, so it moves down as the title grows.
Frame BuildFrame(const std::string& name, Transform* parent)
{
    Frame frame;
    GameObject& root = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    root.AddComponent<RectTransform>().StretchToParent();
    // The dimmer takes every touch, so nothing under an open dialog reacts.
    Picture(root, Dimmer, "", true);
    frame.root = &root;

    GameObject& panel = Node("Panel", root.transform());
    // The 300 is only a starting height. Anchors and pivot are at the centre, so a later change of
    // height grows or shrinks the panel evenly above and below.
    Rect(panel).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {DialogLayout::PanelWidth, 300.0f});
    Picture(panel, PanelColor, "panel", true);
    frame.panel = &Rect(panel);

    GameObject& title = Node("Title", panel.transform());
    Rect(title).Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -16.0f}, {TextWidth, 40.0f});
    frame.title = &Label(title, TitleSize, TitleColor, Text::Alignment::UpperCenter);
    title.AddComponent<Framework::TextHeightFitter>();

    GameObject& message = Node("Message", title.transform());
    // The anchor at the title's bottom and the pivot at the message's top give a fixed gap of 20,
    // whatever the title's height.
    Rect(message).Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {TextWidth, 40.0f});
    frame.message = &Label(message, MessageSize, MessageColor, Text::Alignment::UpperCenter);
    message.AddComponent<Framework::TextHeightFitter>();

    GameObject& buttons = Node("Buttons", panel.transform());
    // Fixed to the panel's bottom edge, so the buttons keep their margin of 20 when the panel's
    // height changes.
    Rect(buttons).Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 20.0f}, {TextWidth, ButtonHeight});
    frame.buttons = &buttons.transform();

    auto& animator = root.AddComponent<Engine::Animator>();
    // Lets the dialog open and close even while game time is stopped.
    animator.ignoreTimeScale = true;
    animator.AddState("Open", ScaleClip("Open", 0.6f, 1.0f, 0.2f));
    animator.AddState("Close", ScaleClip("Close", 1.0f, 0.6f, 0.15f));
    animator.AddState("OpenNoAnime", ScaleClip("OpenNoAnime", 1.0f, 1.0f, 0.0f));
    return frame;
}

// Places a button by its centre, `x` units from the middle of the row. The caption sits in a child
// that takes no touches, so they reach the button. The button is returned so that the caller can
// attach its listener.
Engine::Button& MakeButton(Transform& parent, const std::string& name, const std::string& caption, const Color& color,
    const std::string& spriteName, float x, float width)
{
    GameObject& object = Node(name, parent);
    Rect(object).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {width, ButtonHeight});
    Picture(object, color, spriteName, true);
    auto& button = object.AddComponent<Engine::Button>();
    GameObject& label = Node("Text", object.transform());
    Rect(label).StretchToParent();
    Label(label, ButtonTextSize, Color::White(), Text::Alignment::MiddleCenter).text = caption;
    return button;
}

// Adds the observer and the dialog component to the root and connects the shared parts. It is a
// template because the dialog classes are filled through the same member names; another class can
// be used here if it has these members too.
template <typename Dialog> Dialog& Bind(const Frame& frame)
{
    auto& observer = frame.root->AddComponent<Framework::AnimationObserver>();
    auto& dialog = frame.root->AddComponent<Dialog>();
    dialog.animation = &observer;
    dialog.dialog = frame.panel;
    dialog.titleText = frame.title;
    dialog.messageText = frame.message;
    // Fitted heights are what the panel is sized from; the panel's own
    // margins are these.
    dialog.titleHeight = 20;
    dialog.messagePaddingHeight = 40;
    dialog.buttonHeight = 100;
    return dialog;
}

// Two buttons 220 wide at -125 and 125 cover -235 to -15 and 15 to 235, leaving 30 between them.
constexpr float PairWidth = 220.0f;
constexpr float PairOffset = 125.0f;

// One centred button. The root is switched off last, as in the other two builders, so a new
// instance stays hidden until it is shown.
GameObject& OkDialog(Transform* parent)
{
    Frame frame = BuildFrame("OkDialog", parent);
    auto& dialog = Bind<Framework::TextDialog>(frame);
    MakeButton(*frame.buttons, "OkButton", "OK", PositiveColor, "button_ok", 0.0f, 260.0f)
        .onClick.AddListener({dialog, &Framework::TextDialog::OnClick});
    frame.root->SetActive(false);
    return *frame.root;
}

GameObject& YesNoDialog(Transform* parent)
{
    Frame frame = BuildFrame("YesNoDialog", parent);
    auto& dialog = Bind<Framework::YesNoDialog>(frame);
    MakeButton(*frame.buttons, "NoButton", "No", NegativeColor, "button_no", -PairOffset, PairWidth)
        .onClick.AddListener({dialog, &Framework::YesNoDialog::OnClickedNo});
    MakeButton(*frame.buttons, "YesButton", "Yes", PositiveColor, "button_ok", PairOffset, PairWidth)
        .onClick.AddListener({dialog, &Framework::YesNoDialog::OnClickedYes});
    frame.root->SetActive(false);
    return *frame.root;
}

GameObject& InputDialog(Transform* parent)
{
    Frame frame = BuildFrame("InputDialog", parent);
    auto& dialog = Bind<Framework::InputTextDialog>(frame);
    // The field takes the message's place: one line under the title.
    frame.message->gameObject().SetActive(false);
    // Has to come after Bind, which sets this pointer to the message that was just hidden.
    dialog.messageText = nullptr;

    GameObject& field = Node("InputField", frame.title->transform());
    // Hangs from the title as the message did, 24 units below it. The panel height set further
    // down adds up these parts, 16 + 44 + 24 + 64 + 40 + 72 + 20 = 280, so a change to this offset
    // or height belongs there too.
    Rect(field).Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -24.0f}, {TextWidth, 64.0f});
    Picture(field, FieldColor, "field", true);
    auto& input = field.AddComponent<Engine::InputField>();
    GameObject& placeholder = Node("Placeholder", field.transform());
    // Stretched over the field but 24 narrower, which leaves 12 at each side. The typed text gets
    // the same rect, so both start at the same place.
    Rect(placeholder).Set({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-24.0f, 0.0f});
    Text& placeholderText = Label(placeholder, MessageSize, PlaceholderColor, Text::Alignment::MiddleLeft);
    // Overflow keeps a long text on one line instead of wrapping it out of the field.
    placeholderText.horizontalOverflow = Text::HorizontalWrap::Overflow;
    GameObject& typed = Node("Text", field.transform());
    Rect(typed).Set({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-24.0f, 0.0f});
    Text& typedText = Label(typed, MessageSize, FieldTextColor, Text::Alignment::MiddleLeft);
    typedText.horizontalOverflow = Text::HorizontalWrap::Overflow;
    input.textComponent = &typedText;
    input.placeholder = &placeholderText;
    dialog.inputField = &input;
    dialog.inputTextField = &typedText;
    dialog.defaultTextField = &placeholderText;
    // Without a message text the panel keeps its authored height: title,
    // field and buttons.
    frame.panel->sizeDelta.y = 16.0f + 44.0f + 24.0f + 64.0f + 40.0f + ButtonHeight + 20.0f;

    input.onValueChanged.AddListener({dialog, &Framework::InputTextDialog::OnTextChange});
    MakeButton(*frame.buttons, "CancelButton", "Cancel", NegativeColor, "button_no", -PairOffset, PairWidth)
        .onClick.AddListener({dialog, &Framework::InputTextDialog::OnClickedCancel});
    MakeButton(*frame.buttons, "DecideButton", "OK", PositiveColor, "button_ok", PairOffset, PairWidth)
        .onClick.AddListener({dialog, &Framework::InputTextDialog::OnTextDecide});
    frame.root->SetActive(false);
    return *frame.root;
}

// Registers before looking up, so the path is known when `found` is used unchecked, and callers
// need no set-up step of their own.
GameObject& FromTemplate(const char* path, Transform* parent)
{
    DialogLayout::RegisterTemplates();
    const Engine::Template* found = Engine::Resources::LoadTemplate(path);
    return found->Instantiate(parent);
}

} // namespace

// Pairs each name with the function that builds it. FromTemplate calls this every time, so
// repeated calls are normal.
void DialogLayout::RegisterTemplates()
{
    Engine::Resources::EnsureTemplate(OkDialogTemplateName, OkDialog);
    Engine::Resources::EnsureTemplate(YesNoDialogTemplateName, YesNoDialog);
    Engine::Resources::EnsureTemplate(InputDialogTemplateName, InputDialog);
}

GameObject& DialogLayout::BuildOkDialog(Transform* parent)
{
    return FromTemplate(OkDialogTemplateName, parent);
}

GameObject& DialogLayout::BuildYesNoDialog(Transform* parent)
{
    return FromTemplate(YesNoDialogTemplateName, parent);
}

GameObject& DialogLayout::BuildInputDialog(Transform* parent)
{
    return FromTemplate(InputDialogTemplateName, parent);
}

Framework::DialogManager& DialogLayout::Build(Transform* parent)
{
    GameObject& canvasObject = parent ? GameObject::Create("DialogCanvas", parent) : GameObject::Create("DialogCanvas");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = SortingOrder;
    canvasObject.AddComponent<Engine::CanvasScaler>();
    // Touches need an event system. One is created only if none is current, as an object of its
    // own outside the dialog canvas.
    if (!Engine::EventSystem::current()) {
        GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }
    Transform& root = canvasObject.transform();
    GameObject& ok = BuildOkDialog(&root);
    GameObject& yesNo = BuildYesNoDialog(&root);
    GameObject& input = BuildInputDialog(&root);

    // The manager is shared, so a second call to Build replaces the three dialogs it refers to
    // with the new ones.
    Framework::DialogManager& manager = Framework::DialogManager::Instance();
    manager.okDialog = ok.GetComponent<Framework::TextDialog>();
    manager.yesNoDialog = yesNo.GetComponent<Framework::YesNoDialog>();
    manager.inputDialog = input.GetComponent<Framework::InputTextDialog>();
    return manager;
}

} // namespace Client::Game
