#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"

namespace Client::Game {

// The play screen's shapes, drawn into textures when the layout is built:
// smooth-edged rings, discs, rounded panels and icons in their own colours.
class HudArt final {
public:
    HudArt() = delete;

    // A ring `size` pixels across whose band is `thickness` pixels wide.
    static std::shared_ptr<Engine::Sprite> Ring(int size, float thickness, const Engine::Color& color);
    static std::shared_ptr<Engine::Sprite> Disc(int size, const Engine::Color& color);
    // A rounded rectangle meant for nine-slicing with `radius` borders.
    static std::shared_ptr<Engine::Sprite> RoundedRect(int width, int height, int radius, const Engine::Color& color);
    // A triangle pointing right (the "next" icon).
    static std::shared_ptr<Engine::Sprite> Arrow(int size, const Engine::Color& color);
    // An open ring with an arrow head (the "retry" icon).
    static std::shared_ptr<Engine::Sprite> RetryArrow(int size, const Engine::Color& color);
};

} // namespace Client::Game
