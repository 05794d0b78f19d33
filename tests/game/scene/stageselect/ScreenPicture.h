#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Color.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ScreenTest {

// A screen drawn by the headless software renderer, as RGBA rows top to
// bottom; also written to the test output folder for review.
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

    // Pixels of a design-space rect within `tolerance` of `colour`.
    int Count(const Engine::Color& colour, float tolerance, const Engine::RectF& box) const
    {
        int count = 0;
        for (float y = box.y; y < box.y + box.height; y += 1.0f) {
            for (float x = box.x; x < box.x + box.width; x += 1.0f) {
                const Engine::Color c = At(x, y);
                if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance
                    && std::abs(c.b - colour.b) <= tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }

    // Distinct pixels of a rect that differ clearly from `background`: text
    // and shapes drawn over it.
    int Inked(const Engine::Color& background, const Engine::RectF& box) const
    {
        const int total = static_cast<int>(box.width) * static_cast<int>(box.height);
        return total - Count(background, 0.06f, box);
    }
};

inline Picture Render(const Engine::World& world, const std::string& pngName)
{
    Engine::NullRenderer renderer;
    renderer.BeginFrame(Engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    Engine::Canvas::DrawAll(world, renderer);
    renderer.EndFrame();
    Picture picture;
    EXPECT_TRUE(renderer.ReadPixels(picture.rgba, picture.width, picture.height));
    const std::filesystem::path folder = std::filesystem::path(CUBERUN_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.SavePng(folder / pngName));
    return picture;
}

} // namespace ScreenTest
