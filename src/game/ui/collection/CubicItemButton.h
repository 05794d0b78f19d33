#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// One cell of the collection lists: a cube design or a background with its
// name, its price and a frame that marks the one in use.
class CubicItemButton final : public Framework::SystemBehaviour {
public:
    enum class State { UnBuy = 0, Buiable = 1, Buied = 2 };
    using SelectedCallback = Engine::Callback<void(int)>;

    // The cell's own background in the two lit states, and the dimmed
    // colours of a cell the player cannot afford.
    static constexpr float LitGrey = 222.0f / 255.0f;
    static constexpr float DimGrey = 128.0f / 255.0f;
    static constexpr float DimTextGrey = 64.0f / 255.0f;

    CubicItemButton() = default;
    CubicItemButton(const CubicItemButton&) = delete;
    CubicItemButton& operator=(const CubicItemButton&) = delete;
    ~CubicItemButton() override = default;

    SelectedCallback onSelected;
    Engine::Ref<Engine::Button> onButton;
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Text> itemNameText;
    Engine::Ref<Engine::Image> costImage;
    Engine::Ref<Engine::Text> costText;
    Engine::Ref<Engine::GameObject> frame;
    int id = 0;
    Engine::Color baseColor = Engine::Color::White();

    // Keeps the id and shows the picture tinted with `color`, the name and
    // the cost.
    void Set(int itemId, std::shared_ptr<const Engine::Sprite> itemSprite, const std::string& name, int cost,
        const Engine::Color& color);
    void SetState(State value);
    State state() const { return currentState; }
    void FrameActive(bool on);
    bool frameActive() const;
    // Calls `onSelected` with the id; the layout binds the button to it.
    void OnClick();

    // The colour of an HTML colour text: a leading "#" or "0x" is dropped
    // and three hex pairs are red, green and blue; alpha is 1. Anything
    // else reads as white, with a log line.
    static Engine::Color ParseColor(const std::string& text);

private:
    Engine::Image* _Background();

    State currentState = State::UnBuy;
};

} // namespace Client::Game
