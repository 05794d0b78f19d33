#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Gui.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UiTest {

using Rgba = std::array<int, 4>;

/// A fresh world with the headless renderer wired into the GUI pass, as the
/// application does, and helpers to build layouts and read pixels.
class UiFixture : public testing::Test {
protected:
    UiFixture()
    {
        Screen::SetSafeArea(Screen::SafeArea{});
        Gui::SetTarget(&renderer);
        world.SetRenderHook([this] {
            renderer.BeginFrame(clearColor);
            world.RunGuiPass();
            renderer.EndFrame();
        });
    }
    ~UiFixture() override
    {
        Gui::SetTarget(nullptr);
        Screen::SetSafeArea(Screen::SafeArea{});
    }

    /// A root canvas object.
    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0)
    {
        GameObject& object = world.CreateObject(name);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    /// A child element with a rect: anchors at the parent's bottom-left
    /// corner, pivot bottom-left, so `x`, `y` are from the parent's corner.
    RectTransform& MakeRect(const std::string& name, GameObject& parent, float x, float y, float width, float height)
    {
        GameObject& object = world.CreateObject(name, &parent.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.Set({0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height});
        return rect;
    }

    void Step(int frames = 1) { world.StepFrames(frames, 1.0f / 60.0f); }

    /// Presses and releases the mouse at a design position (bottom-left
    /// origin), stepping a frame after each event.
    void Click(Vector2 position)
    {
        Input::PushMouseMove(position);
        Input::PushMouseButton(0, true);
        Step();
        Input::PushMouseButton(0, false);
        Step();
    }

    /// The last frame's pixel at GUI position (top-left origin).
    Rgba PixelAt(int x, int y)
    {
        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(renderer.ReadPixels(rgba, width, height));
        const std::size_t at
            = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    /// Pixels in a GUI rect that differ from the clear colour.
    int InkIn(int x0, int y0, int x1, int y1)
    {
        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(renderer.ReadPixels(rgba, width, height));
        int ink = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
                const std::size_t at
                    = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
                if (rgba[at] > 40 || rgba[at + 1] > 40 || rgba[at + 2] > 40) {
                    ++ink;
                }
            }
        }
        return ink;
    }

    /// Writes the last frame where a person can look at it.
    void SavePicture(const std::string& name)
    {
        const std::filesystem::path folder = std::filesystem::path(CUBERUN_BINARY_DIR) / "test-pictures";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(renderer.SavePng(folder / (name + ".png")));
    }

    World world;
    NullRenderer renderer;
    Color clearColor = Color::Black();
};

inline void ExpectNear(const Rgba& actual, const Rgba& expected, int tolerance = 2)
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
    }
}

} // namespace Engine::UiTest
