#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Color.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace HudSupport {

constexpr float Frame = 1.0f / 60.0f;

inline int Frames(float seconds)
{
    return static_cast<int>(std::lround(seconds / Frame));
}

inline void StepSeconds(Engine::World& world, float seconds)
{
    world.StepFrames(Frames(seconds), Frame);
}

// A press and release of the left mouse button at `position` (design pixels,
// bottom-left origin), the desktop's touch; the release comes a frame later.
inline void Click(Engine::World& world, Engine::Vector2 position)
{
    Engine::Input::PushMouseMove(position);
    Engine::Input::PushMouseButton(0, true);
    world.Step(Frame);
    Engine::Input::PushMouseButton(0, false);
    world.Step(Frame);
}

inline Engine::Vector2 CentreOf(Engine::RectTransform& rect)
{
    const Engine::RectF bounds = rect.screenRect();
    return {bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f};
}

// The play screen drawn by the headless renderer, as RGBA rows top to
// bottom; also written to the test output folder for a look.
struct Picture {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;

    // The pixel at design point (x, y), bottom-left origin.
    Engine::Color At(float x, float y) const
    {
        const int px = std::clamp(static_cast<int>(x), 0, width - 1);
        const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
        const std::size_t at
            = (static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) * 4u;
        return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
    }

    // Pixels inside a design-space box that lie within `tolerance` of
    // `colour` on every channel.
    int Count(const Engine::Color& colour, float tolerance, float x0, float y0, float x1, float y1) const
    {
        int count = 0;
        for (float y = y0; y < y1; y += 1.0f) {
            for (float x = x0; x < x1; x += 1.0f) {
                const Engine::Color c = At(x, y);
                if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance
                    && std::abs(c.b - colour.b) <= tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }
};

inline Picture Render(const Engine::World& world, const std::string& pngName, Engine::Color clear)
{
    Engine::NullRenderer renderer;
    renderer.BeginFrame(clear);
    Engine::Canvas::DrawAll(world, renderer);
    renderer.EndFrame();
    Picture picture;
    EXPECT_TRUE(renderer.ReadPixels(picture.rgba, picture.width, picture.height));
    const std::filesystem::path folder = std::filesystem::path(CUBERUN_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.SavePng(folder / pngName));
    return picture;
}

} // namespace HudSupport
