/*
 * Checks SpriteAnimation, which steps through named sprites of a sheet and shows them on a
 * SpriteRenderer. Motions are registered by key in a static cache, Play picks one, and OnUpdate
 * turns elapsed time into frame steps; the tests call OnUpdate directly with chosen times to get
 * exact frames. A sheet must be loaded and set before its sprites can show, which SetUp does with
 * an image and atlas it writes itself. Since the cache and the resource root outlive a test, both
 * are reset around each one.
 */
#include "framework/ui/sprite/SpriteAnimation.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/ui/sprite/SpriteAnimationMaster.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using Client::Framework::ResourceManager;
using Client::Framework::SpriteAnimation;
using Client::Framework::SpriteAnimationMaster;
using Client::Framework::SpriteAnimationModel;
using Play = SpriteAnimationModel::PlayType;

namespace {

// A sheet of four 8 x 8 frames "run0" .. "run3" in a private resource root.
class SpriteAnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Remembered so that TearDown can restore whatever root was in use before.
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(folder.path());
        std::filesystem::create_directories(folder.path() / "Sprites");
        // 32 x 8 pixels of 4 channels: four 8 pixel frames side by side. The writer's last
        // argument is the row stride, 32 * 4 = 128 bytes.
        std::vector<unsigned char> rgba(32 * 8 * 4, 255);
        ASSERT_NE(stbi_write_png((folder.path() / "Sprites/run.png").c_str(), 32, 8, 4, rgba.data(), 32 * 4), 0);
        std::ofstream atlas(folder.path() / "Sprites/run.json");
        atlas << R"({"sprites":[)";
        // Each entry starts 8 pixels further right, at x = 0, 8, 16 and 24; the comma goes before
        // every entry but the first to keep the JSON valid.
        for (int i = 0; i < 4; ++i) {
            atlas << (i ? "," : "") << R"({"name":"run)" << i << R"(","x":)" << i * 8 << R"(,"y":0,"w":8,"h":8})";
        }
        atlas << "]}";
        // Closing flushes the buffered text, so the loader below finds the complete atlas on disk.
        atlas.close();

        SpriteAnimation::ClearSpriteCache();
        ResourceManager::Instance().LoadSpriteSheets({"Sprites/run"});
        // The sheet loads as frames are stepped, and it has to be there before SetSpriteSheet
        // looks for its sprites.
        world.StepFrames(3);

        Engine::GameObject& object = world.CreateObject("Runner");
        image = &object.AddComponent<Engine::SpriteRenderer>();
        animation = &object.AddComponent<SpriteAnimation>();
        animation->SetSpriteSheet("Sprites/run");
    }

    void TearDown() override
    {
        SpriteAnimation::ClearSpriteCache();
        Engine::Resources::SetRoot(previousRoot);
    }

    // The default interval of 0.1 s is what the update times in the tests are measured in: 0.1 s
    // at normal speed is one frame.
    static SpriteAnimationModel Motion(const std::string& key, Play type, float interval = 0.1f)
    {
        return SpriteAnimationModel(key, interval, type, false, false, {"run0", "run1", "run2", "run3"});
    }

    // Gives an empty string when no sprite is set, so a comparison fails cleanly instead of
    // dereferencing null.
    std::string Shown() const { return image->sprite ? image->sprite->name : ""; }

    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    std::filesystem::path previousRoot;
    Engine::World world;
    Engine::SpriteRenderer* image = nullptr;
    SpriteAnimation* animation = nullptr;
};

TEST_F(SpriteAnimationTest, AOnceMotionCatchesUpAfterALagAndFinishesOnce)
{
    SpriteAnimation::SetAnimation("once", Motion("once", Play::Once));
    int finished = 0;
    animation->onFinished = Engine::Unowned([&] { ++finished; });
    animation->Play("once");
    EXPECT_EQ(Shown(), "run0");
    // One long update covers several frames: 0.35 s holds three full intervals of 0.1 s, which
    // leads from frame 0 to frame 3. The motion is still playing because the last frame is shown
    // for its own interval too.
    animation->OnUpdate(0.35f);
    EXPECT_EQ(animation->currentFrame(), 3);
    EXPECT_EQ(Shown(), "run3");
    EXPECT_TRUE(animation->playing());
    animation->OnUpdate(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation->playing());
    EXPECT_EQ(Shown(), "run3") << "the last frame stays";
    // A finished motion ignores further time, so the callback is not repeated.
    animation->OnUpdate(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(SpriteAnimationTest, FrameSequencesOfTheLoopingKinds)
{
    struct Case {
        Play type;
        std::vector<int> frames;
    };
    // Return turns round without repeating its end frames, so four frames give a cycle of six
    // steps; Loop jumps from 3 back to 0. Eleven entries take both kinds through more than one
    // cycle.
    const std::vector<Case> cases{
        {Play::Return, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}},
        {Play::Loop, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        const std::string key = c.type == Play::Return ? "return" : "loop";
        SpriteAnimation::SetAnimation(key, Motion(key, c.type));
        animation->Play(key);
        // The frame shown straight after Play is the first entry, so the updates begin at index 1.
        std::vector<int> shown{animation->currentFrame()};
        for (std::size_t i = 1; i < c.frames.size(); ++i) {
            animation->OnUpdate(0.1f);
            shown.push_back(animation->currentFrame());
        }
        EXPECT_EQ(shown, c.frames) << key;
        EXPECT_EQ(Shown(), "run" + std::to_string(c.frames.back()));
    }
}

TEST_F(SpriteAnimationTest, SpeedScalesTheFrameTimeAndZeroFreezes)
{
    SpriteAnimation::SetAnimation("loop", Motion("loop", Play::Loop));
    // Speed is stored as its inverse, a factor on the interval: 1 / 2 = 0.5, and 0.1 s * 0.5 =
    // 0.05 s.
    animation->Play("loop", 2.0f);
    EXPECT_FLOAT_EQ(animation->speedScale(), 0.5f);
    animation->OnUpdate(0.05f);
    EXPECT_EQ(animation->currentFrame(), 1) << "twice as fast: 0.05 s per frame";
    animation->SetAnimationSpeed(0.0f);
    // Speed zero has no inverse and must mean a standstill, however much time passes.
    animation->OnUpdate(5.0f);
    EXPECT_EQ(animation->currentFrame(), 1);
    animation->SetAnimationSpeed(1.0f);
    // The 5 s spent frozen are not made up: this update moves on by a single frame, from 1 to 2.
    animation->OnUpdate(0.1f);
    EXPECT_EQ(animation->currentFrame(), 2);
    animation->Stop();
    animation->OnUpdate(1.0f);
    EXPECT_EQ(animation->currentFrame(), 2);
}

TEST_F(SpriteAnimationTest, TheFirstRegistrationOfAKeyWins)
{
    SpriteAnimation::SetAnimation("idle", Motion("idle", Play::Loop, 0.1f));
    // Differs from the first in both type and interval, so the type read back shows which
    // registration was kept.
    SpriteAnimation::SetAnimation("idle", Motion("idle", Play::Once, 9.0f));
    ASSERT_NE(SpriteAnimation::GetAnimation("idle"), nullptr);
    EXPECT_EQ(SpriteAnimation::GetAnimation("idle")->playType, Play::Loop);
    SpriteAnimation::ClearSpriteCache();
    EXPECT_EQ(SpriteAnimation::GetAnimation("idle"), nullptr);

    // The master table, by contrast, replaces.
    SpriteAnimationMaster master;
    master.AddModel("idle", Motion("idle", Play::Loop));
    master.AddModel("idle", Motion("idle", Play::Once));
    EXPECT_EQ(master.GetModel("idle")->playType, Play::Once);
    EXPECT_EQ(master.GetModel("none"), nullptr);
}

TEST_F(SpriteAnimationTest, BlendKeepsTheFrameAndFlipsMirrorTheBaseScale)
{
    // This constructor takes flips per frame, first for x, then for y: frame 1 flips x, frame 2
    // flips y, frame 3 flips both. The other form, used for the short motion, takes one flag per
    // axis for all frames.
    SpriteAnimation::SetAnimation("right",
        SpriteAnimationModel("right", 0.1f, Play::Loop, {"run0", "run1", "run2", "run3"}, {false, true, false, true},
            {false, false, true, true}));
    SpriteAnimation::SetAnimation(
        "short", SpriteAnimationModel("short", 0.1f, Play::Loop, false, false, {"run0", "run1"}));
    animation->SetScale(2.0f);
    animation->Play("right");
    // Frame 1 flips x, so the base scale 2 becomes (-2, 2).
    animation->OnUpdate(0.1f);
    Engine::Vector3 scale = animation->transform().localScale;
    EXPECT_FLOAT_EQ(scale.x, -2.0f);
    EXPECT_FLOAT_EQ(scale.y, 2.0f);
    // Two intervals lead to frame 3, where both axes flip. The signs are applied to the base scale
    // and not to the last result, or x would have turned positive again.
    animation->OnUpdate(0.2f);
    scale = animation->transform().localScale;
    EXPECT_FLOAT_EQ(scale.x, -2.0f);
    EXPECT_FLOAT_EQ(scale.y, -2.0f);

    // Frame 3 is outside the short motion: blending restarts it.
    animation->Play("short", 1.0f, true);
    EXPECT_EQ(animation->currentFrame(), 0);
    // Moves the short motion to frame 1, which also exists in the longer one, so the blend that
    // follows can keep it. Without blending the same motion starts again at 0.
    animation->OnUpdate(0.1f);
    animation->Play("right", 1.0f, true);
    EXPECT_EQ(animation->currentFrame(), 1);
    animation->Play("right", 1.0f, false);
    EXPECT_EQ(animation->currentFrame(), 0);
}

TEST_F(SpriteAnimationTest, MissingSpritesAndSheetsAreLoggedNotFatal)
{
    SpriteAnimation::SetAnimation(
        "ghost", SpriteAnimationModel("ghost", 0.1f, Play::Loop, false, false, {"run0", "nowhere"}));
    animation->Play("ghost");
    // Moves to frame 1, whose sprite is not in the sheet.
    animation->OnUpdate(0.1f);
    EXPECT_EQ(Shown(), "run0") << "the last sprite that exists stays";
    EXPECT_TRUE(
        log.HasAt(Engine::Log::Level::Warning, "SpriteSheet[Sprites/run]もしくはその中の[nowhere]がありません"));

    animation->SetSprite("absent");
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Warning, "SpriteSheet[Sprites/run]もしくはその中の[absent]がありません"));
    animation->SetSprite("run2");
    EXPECT_EQ(Shown(), "run2");

    animation->SetSpriteSheet("Sprites/none");
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Warning, "SpriteSheet[Sprites/none] has no sprites"));
    // Playing on with a sheet that has no sprites has to get through both calls without a crash;
    // no picture is checked.
    animation->Play("ghost");
    animation->OnUpdate(0.1f);

    // Unknown keys and empty motions are ignored.
    SpriteAnimation::SetAnimation("empty", SpriteAnimationModel("empty", 0.1f, Play::Loop, false, false, {}));
    // Stopped first, so that playing() being false at the end shows that neither Play below
    // started anything.
    animation->Stop();
    animation->Play("empty");
    animation->Play("unknown");
    EXPECT_FALSE(animation->playing());
}

} // namespace
