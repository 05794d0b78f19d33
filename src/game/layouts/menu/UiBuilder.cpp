/*
 * Creates the basic interface objects the menu builders put together. Node and Stretch make an
 * object with a rect, Picture, Panel and Label add one visual component to it, and MakeButton
 * combines them into a clickable panel with a caption. Call Picture, Panel or Label on an object
 * that already has its rect.
 */
#include "game/layouts/menu/UiBuilder.h"

#include <utility>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/layouts/hud/HudArt.h"

namespace Client::Game {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

Engine::Canvas& UiBuilder::MakeCanvas(const std::string& name, int sortingOrder)
{
    // Created only when no event system is current, so building several canvases does not add one
    // for each.
    if (!Engine::EventSystem::current()) {
        GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }
    GameObject& object = GameObject::Create(name);
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    object.AddComponent<Engine::CanvasScaler>();
    return canvas;
}

GameObject& UiBuilder::Node(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<Engine::RectTransform>().Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return object;
}

GameObject& UiBuilder::Stretch(const std::string& name, Transform& parent)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<Engine::RectTransform>().StretchToParent();
    return object;
}

Engine::Image& UiBuilder::Picture(
    GameObject& object, const Color& color, std::shared_ptr<const Engine::Sprite> sprite, bool hits)
{
    auto& image = object.AddComponent<Engine::Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    image.raycastTarget = hits;
    return image;
}

// The colour is painted into the sprite, so the image's own tint stays white; tinting it as well
// would multiply the colour twice. For radius 18 the sprite is 40 x 40 with borders of 19, which
// leaves a strip 2 wide in the middle to stretch while the corners keep their size.
Engine::Image& UiBuilder::Panel(GameObject& object, const Color& color, int radius, bool hits)
{
    Engine::Image& image
        = Picture(object, Color::White(), HudArt::RoundedRect(radius * 2 + 4, radius * 2 + 4, radius, color), hits);
    image.type = Engine::Image::Type::Sliced;
    const auto border = static_cast<float>(radius + 1);
    image.border = {border, border, border, border};
    return image;
}

Engine::Text& UiBuilder::Label(
    GameObject& object, const std::string& caption, int size, const Color& color, Engine::Text::Alignment alignment)
{
    auto& text = object.AddComponent<Engine::Text>();
    text.text = caption;
    text.fontSize = size;
    text.color = color;
    text.alignment = alignment;
    text.horizontalOverflow = Engine::Text::HorizontalWrap::Wrap;
    // Long captions wrap at the rect's width and may run past its height instead of being cut off.
    text.verticalOverflow = Engine::Text::VerticalWrap::Overflow;
    // Touches pass through the text to the panel behind it, which is what makes a button react
    // across its caption.
    text.raycastTarget = false;
    return text;
}

UiBuilder::LabeledButton UiBuilder::MakeButton(const std::string& name, Transform& parent, Vector2 anchor,
    Vector2 position, Vector2 size, const Color& color, const std::string& caption, int fontSize)
{
    GameObject& object = Node(name, parent, anchor, position, size);
    Panel(object, color, 18, true);
    LabeledButton made;
    made.button = &object.AddComponent<Engine::Button>();
    made.caption = &Label(Stretch("Text", object.transform()), caption, fontSize, Color::White());
    return made;
}

} // namespace Client::Game
