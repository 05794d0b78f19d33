/*
 * Runs screen captures against a null renderer and a temporary data folder, so files are really
 * written but no window is needed. Capture calls its first callback at once, saves the picture
 * while frames are stepped, and passes the requested file name to the second callback after a
 * wait. The fixture's render hook provides the drawing that a frame of the application would do.
 */
#include "framework/native/ScreenShot.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Gui.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using Client::Framework::ScreenShot;

namespace {

class ScreenShotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Engine::DataFolder::SetRoot(folder.path()));
        Engine::Gui::SetTarget(&renderer);
        // The GUI pass has to run between BeginFrame and EndFrame, so that what it draws belongs
        // to the frame.
        world.SetRenderHook([this] {
            renderer.BeginFrame(Engine::Color::Black());
            world.RunGuiPass();
            renderer.EndFrame();
        });
    }
    // The GUI was given a pointer to the renderer member, so it is cleared before the fixture goes
    // away.
    void TearDown() override { Engine::Gui::SetTarget(nullptr); }

    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    // Declared before the world, whose render hook uses it, so it is destroyed after the world.
    Engine::NullRenderer renderer;
    Engine::World world;
};

TEST_F(ScreenShotTest, CaptureHidesSavesAPngAndCallsBackLater)
{
    int before = 0;
    std::vector<std::string> after;
    ScreenShot::Instance().Capture("shots/run.png", Engine::Unowned([&] { before += 1; }),
        Engine::Unowned([&](const std::string& file) { after.push_back(file); }));
    // No frame has been stepped yet, so the first callback ran inside Capture.
    EXPECT_EQ(before, 1);
    world.StepFrames(2);
    const std::filesystem::path file = folder.path() / "shots" / "run.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // skips magic[0].
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // The 0.3-second wait is not over yet.
    EXPECT_TRUE(after.empty());
    world.StepFrames(20);
    EXPECT_EQ(after, std::vector<std::string>{"shots/run.png"});
}

TEST_F(ScreenShotTest, AFileOutsideTheDataFolderIsRefusedButTheCallerGetsItsCallback)
{
    std::vector<std::string> after;
    ScreenShot::Instance().Capture(
        "../escaped.png", nullptr, Engine::Unowned([&](const std::string& file) { after.push_back(file); }));
    world.StepFrames(30);
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escaped.png"));
    // The callback still comes, with the name exactly as requested, so a caller waiting for it is
    // not stuck when the file is refused.
    EXPECT_EQ(after, std::vector<std::string>{"../escaped.png"});
}

TEST_F(ScreenShotTest, ASecondInstanceRemovesItself)
{
    ScreenShot& first = ScreenShot::Instance();
    Engine::GameObject& other = world.CreateObject("other");
    // The first instance already exists, so this later one is the one to go; its removal shows
    // after a frame.
    other.AddComponent<ScreenShot>();
    world.StepFrames(1);
    EXPECT_EQ(other.GetComponent<ScreenShot>(), nullptr);
    EXPECT_EQ(&ScreenShot::Instance(), &first);
}

} // namespace
