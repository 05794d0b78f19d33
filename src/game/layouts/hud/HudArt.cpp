/*
 * Paints simple shapes pixel by pixel and returns them as sprites. Each public method describes
 * its shape as a signed distance in pixels, negative inside, and hands that function to Paint.
 * Paint samples it at every pixel centre, turns the distance into edge coverage and stores that in
 * the alpha channel. Nothing is cached: each call allocates a new texture and sprite, so a shape
 * that is needed repeatedly is best kept by the caller.
 */
#include "game/layouts/hud/HudArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Client::Game {

namespace {

// Coverage of a pixel by a shape given as a signed distance (negative
// inside), over one pixel of width so edges do not stair-step.
float Coverage(float distance)
{
    // A distance of -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more gives 0, so the outline
    // itself falls on half coverage.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

std::shared_ptr<Engine::Sprite> Paint(const std::string& name, int width, int height, const Engine::Color& color,
    const std::function<float(float, float)>& distance)
{
    // Four bytes per pixel, row after row. The sizes are widened before the multiplication so that
    // the product is not formed in int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    auto byte
        = [](float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The half-pixel offset samples the middle of the pixel; without it the shapes would
            // sit half a pixel off centre.
            const float alpha = Coverage(distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            const std::size_t at
                = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
            // The colour bytes are the same inside and outside the shape; the outline lives in the
            // alpha byte alone.
            rgba[at + 0] = byte(color.r);
            rgba[at + 1] = byte(color.g);
            rgba[at + 2] = byte(color.b);
            rgba[at + 3] = byte(color.a * alpha);
        }
    }
    auto texture = std::make_shared<Engine::Texture>();
    texture->SetPixels(width, height, std::move(rgba));
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    sprite->rect = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    sprite->pixelsPerUnit = 1.0f;
    return sprite;
}

} // namespace

std::shared_ptr<Engine::Sprite> HudArt::Ring(int size, float thickness, const Engine::Color& color)
{
    const float centre = static_cast<float>(size) / 2.0f;
    // One pixel is left free so the soft edge fits in the texture: size 320 with thickness 30
    // gives radii 159 and 129.
    const float outer = centre - 1.0f;
    const float inner = outer - thickness;
    return Paint("ring", size, size, color, [=](float x, float y) {
        const float r = std::hypot(x - centre, y - centre);
        // The maximum intersects two conditions, inside the outer circle and outside the inner
        // one.
        return std::max(r - outer, inner - r);
    });
}

std::shared_ptr<Engine::Sprite> HudArt::Disc(int size, const Engine::Color& color)
{
    const float centre = static_cast<float>(size) / 2.0f;
    return Paint("disc", size, size, color,
        [=](float x, float y) { return std::hypot(x - centre, y - centre) - (centre - 1.0f); });
}

std::shared_ptr<Engine::Sprite> HudArt::RoundedRect(int width, int height, int radius, const Engine::Color& color)
{
    const float halfW = static_cast<float>(width) / 2.0f;
    const float halfH = static_cast<float>(height) / 2.0f;
    const auto r = static_cast<float>(radius);
    return Paint("panel", width, height, color, [=](float x, float y) {
        // Distances are taken from the centres of the corner arcs. On a 52 by 52 panel with radius
        // 24, the pixel at (0.5, 26) gives qx 23.5 and qy -2, hence 23.5 - 24 = -0.5 and full
        // coverage: the straight sides reach the texture's border.
        const float qx = std::abs(x - halfW) - (halfW - r);
        const float qy = std::abs(y - halfH) - (halfH - r);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

std::shared_ptr<Engine::Sprite> HudArt::Arrow(int size, const Engine::Color& color)
{
    const auto s = static_cast<float>(size);
    const std::array<Engine::Vector2, 3> corners{Engine::Vector2{0.25f * s, 0.18f * s},
        Engine::Vector2{0.85f * s, 0.5f * s}, Engine::Vector2{0.25f * s, 0.82f * s}};
    // The largest distance outside the three edges: negative inside.
    return Paint("arrow", size, size, color, [=](float x, float y) {
        float distance = -1e9f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Engine::Vector2 a = corners[i];
            const Engine::Vector2 b = corners[(i + 1) % corners.size()];
            const Engine::Vector2 edge = b - a;
            // With the corners in this order the cross product is positive inside the triangle,
            // hence the minus sign below; reversing the order would break the test.
            const float cross = edge.x * (y - a.y) - edge.y * (x - a.x);
            distance = std::max(distance, -cross / glm::length(edge));
        }
        return distance;
    });
}

std::shared_ptr<Engine::Sprite> HudArt::RetryArrow(int size, const Engine::Color& color)
{
    const float centre = static_cast<float>(size) / 2.0f;
    const float outer = centre * 0.8f;
    const float band = centre * 0.22f;
    const float head = centre * 0.28f;
    // The gap of the ring sits at the top right; the arrow head closes it.
    const float headX = centre + outer * std::cos(std::numbers::pi_v<float> / 4.0f) - band / 2.0f;
    const float headY = centre - outer * std::sin(std::numbers::pi_v<float> / 4.0f) + band / 2.0f;
    return Paint("retry", size, size, color, [=](float x, float y) {
        const float r = std::hypot(x - centre, y - centre);
        float ring = std::max(r - outer, (outer - band) - r);
        const float angle = std::atan2(centre - y, x - centre);
        // The vertical axis is flipped for the angle, so 0 to 45 degrees is the upper right. A
        // distance of 1 is past the soft edge and leaves the gap empty.
        if (angle > 0.0f && angle < std::numbers::pi_v<float> / 4.0f) {
            ring = 1.0f;
        }
        // The larger axis distance describes a square with side `head`; the minimum below joins it
        // to the ring.
        const float tip = std::max(std::abs(x - headX), std::abs(y - headY)) - head / 2.0f;
        return std::min(ring, tip);
    });
}

} // namespace Client::Game
