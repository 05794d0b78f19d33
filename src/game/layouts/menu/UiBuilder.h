#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Client::Game {

// Small shared pieces of the screens built in code: rect nodes, pictures,
// rounded panels, labels, buttons and canvases in one look.
class UiBuilder final {
public:
    static constexpr Engine::Color PanelColor{0.11f, 0.13f, 0.2f, 0.97f};
    static constexpr Engine::Color ButtonColor{0.2f, 0.45f, 0.85f, 1.0f};
    static constexpr Engine::Color AccentColor{1.0f, 0.58f, 0.12f, 1.0f};
    static constexpr Engine::Color CaptionColor{1.0f, 0.98f, 0.92f, 1.0f};
    static constexpr Engine::Color Shade{0.0f, 0.0f, 0.0f, 0.6f};

    UiBuilder() = delete;

    // A root canvas with the 640 x 1136 scaler; creates the scene's event
    // system when it has none.
    static Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder);
    // A rect anchored at one point of its parent, pivot at its centre.
    static Engine::GameObject& Node(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor,
        Engine::Vector2 position, Engine::Vector2 size);
    static Engine::GameObject& Stretch(const std::string& name, Engine::Transform& parent);
    static Engine::Image& Picture(Engine::GameObject& object, const Engine::Color& color,
        std::shared_ptr<const Engine::Sprite> sprite = nullptr, bool hits = false);
    // A rounded panel, sliced so its corners stay round at any size.
    static Engine::Image& Panel(Engine::GameObject& object, const Engine::Color& color, int radius, bool hits = false);
    static Engine::Text& Label(Engine::GameObject& object, const std::string& caption, int size,
        const Engine::Color& color, Engine::Text::Alignment alignment = Engine::Text::Alignment::MiddleCenter);
    // A rounded button with a stretched caption; `caption` is its text.
    struct LabeledButton {
        Engine::Button* button = nullptr;
        Engine::Text* caption = nullptr;
    };
    static LabeledButton MakeButton(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor,
        Engine::Vector2 position, Engine::Vector2 size, const Engine::Color& color, const std::string& caption,
        int fontSize);
};

} // namespace Client::Game
