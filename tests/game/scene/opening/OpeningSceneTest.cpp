/*
 * Plays the intro headless and checks the ready road, the timing of its fifteen steps, the
 * captions and camera, the character's poses, the collapse of the road and the back key. Most
 * tests begin with Start, which returns once the sequence is under way, and then step until
 * sequenceStep() reaches the moment they look at. The timing test instead records a Moment per
 * frame with PlayToTheEnd, and FirstFrames reduces that record to the frame in which each step
 * began. The step numbers tie the tests together, so adding or removing a step in the intro shifts
 * the expectations throughout.
 */
#include "game/scene/opening/OpeningScene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/resources/ObjectPool.h"
#include "framework/data/LocalizeManager.h"
#include "framework/native/AndroidBackKey.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/observers/AnimationObserver.h"
#include "game/controllers/cube/CubeActor.h"
#include "game/ui/panels/CanvasGroupObserver.h"
#include "tests/game/scene/play/PlayWorld.h"

namespace {

using Client::Game::CubeActor;
using Client::Game::OpeningScene;
using Engine::Vector3;
using PlayWorld::Frame;

// One frame of the intro as a viewer would note it.
struct Moment {
    // Counts from 0 at the first frame PlayToTheEnd steps, so it is also the entry's index in the
    // list while the scene lives.
    int frame = 0;
    int step = 0;
    std::string caption;
    float panelAlpha = 0.0f;
    Vector3 rigPosition{0.0f};
    Vector3 rigAngles{0.0f};
};

class OpeningSceneTest : public PlayWorld::Fixture {
protected:
    // Loads the intro and steps until the sequence has begun.
    OpeningScene& Start(float dt = Frame)
    {
        LoadScene("OpeningScene");
        // `step` and sequenceStep() are separate counters: this waits for `step` 2, yet a record
        // started right afterwards still contains sequence step 1.
        EXPECT_GE(StepUntil([this] { return Scene() && Scene()->step == 2; }, 600, dt), 0)
            << "the intro never got ready";
        return *Scene();
    }

    OpeningScene* Scene() const { return Find<OpeningScene>(); }

    std::string Text(const std::string& key)
    {
        return Client::Framework::Localizations::LocalizeManager::Instance().GetText(key);
    }

    // Plays the intro to its end, noting every frame, until "GameScene" is
    // the active scene.
    std::vector<Moment> PlayToTheEnd(OpeningScene& scene, float dt = Frame)
    {
        std::vector<Moment> moments;
        // The scene is destroyed when GameScene replaces it, so it is reached through a Ref that
        // then gives null, not through the plain reference.
        Engine::Ref<OpeningScene> live(&scene);
        // The frame limit ends the loop if the intro hangs; the caller finds out by checking
        // SceneName().
        for (int frame = 0; frame < 3000 && SceneName() == "OpeningScene"; ++frame) {
            world->Step(dt);
            if (OpeningScene* now = live.Get()) {
                Moment moment;
                moment.frame = frame;
                moment.step = now->sequenceStep();
                moment.caption = now->text->text;
                moment.panelAlpha = now->fade->group().alpha;
                moment.rigPosition = now->cameraRoot->localPosition;
                moment.rigAngles = now->cameraRoot->localEulerAngles();
                moments.push_back(moment);
            }
        }
        return moments;
    }

    // The frame in which each step was first seen.
    static std::map<int, int> FirstFrames(const std::vector<Moment>& moments)
    {
        std::map<int, int> first;
        for (const Moment& moment : moments) {
            // emplace leaves an existing key alone, so the earliest frame wins: step 3 seen in
            // frames 80, 81 and 82 is stored as 80.
            first.emplace(moment.step, moment.frame);
        }
        return first;
    }
};

TEST_F(OpeningSceneTest, ReadySceneShowsAStraightRoadBehindTheOpaqueCaptionPanel)
{
    OpeningScene& scene = Start();
    EXPECT_TRUE(log->Has("MovieScene.Initalize"));
    // The size is fatal here because the loop below indexes all 50 entries.
    ASSERT_EQ(scene.cubeList.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        CubeActor* cube = scene.cubeList[static_cast<size_t>(i)].Get();
        ASSERT_NE(cube, nullptr);
        EXPECT_EQ(cube->transform().parent(), scene.cubeRoot);
        EXPECT_EQ(cube->transform().localPosition, Vector3(0.0f, 0.0f, static_cast<float>(i))) << i;
        EXPECT_EQ(cube->type, Client::Game::CubeType::Normal);
        EXPECT_EQ(cube->currentState, CubeActor::State::CubeIdle) << i;
        EXPECT_FLOAT_EQ(cube->materialColor.a, 1.0f) << "fully visible at once, not fading in";
    }
    // Turned 180 degrees about y, the rig at z 11 looks back along the road towards z 0.
    EXPECT_EQ(scene.cameraRoot->localPosition, Vector3(0.0f, 1.7f, 11.0f));
    const Vector3 angles = scene.cameraRoot->localEulerAngles();
    EXPECT_NEAR(angles.y, 180.0f, 0.01f);
    // Folds a full turn onto zero: a pitch of 360 becomes 720, whose remainder by 360 is 0.
    EXPECT_NEAR(std::fmod(angles.x + 360.0f, 360.0f), 0.0f, 0.01f);
    ASSERT_NE(scene.cameraRoot->GetChild(0), nullptr);
    // With the child at the rig's origin, the rig positions checked in these tests are the
    // camera's own.
    EXPECT_EQ(scene.cameraRoot->GetChild(0)->localPosition, Vector3(0.0f)) << "the camera is the rig's child";
    EXPECT_EQ(scene.text->text, "");
    EXPECT_FALSE(Client::Framework::SceneManager::Instance().IsFading()) << "revealed at once";
}

TEST_F(OpeningSceneTest, StepsFollowEachOtherWithTheirTimesCaptionsAndCameraMovesThenGameSceneLoads)
{
    OpeningScene& scene = Start();
    const std::vector<Moment> moments = PlayToTheEnd(scene);
    // Must hold before the record is used, since the checks below read frames up to the last step.
    ASSERT_EQ(SceneName(), "GameScene") << "the intro ends in the first run";

    const std::map<int, int> first = FirstFrames(moments);
    for (int step = 1; step <= 15; ++step) {
        ASSERT_TRUE(first.contains(step)) << "step " << step << " never ran";
        if (step > 1) {
            EXPECT_GT(first.at(step), first.at(step - 1)) << "step " << step << " waits for step " << step - 1;
        }
    }
    // Every wait of the chain, in seconds (a frame either way).
    const struct {
        // The wait is measured from the first frame of this step to the first frame of the next.
        // Steps 2 and 7 are missing from the table because they last as long as an animation, and
        // get lower bounds further down.
        int from;
        float seconds;
    } waits[] = {
        {1, 0.25f},
        {3, 0.25f},
        {4, 0.75f},
        {5, 0.25f},
        {6, 0.5f},
        {8, 1.25f},
        {9, 0.25f},
        {10, 0.5625f},
        {11, 0.25f},
        {12, 0.5f},
        {13, 0.5f},
        {14, 2.0f},
    };
    for (const auto& wait : waits) {
        // Frames between the two beginnings times the frame length: at 1/60 s a frame, 45 frames
        // give 0.75 s.
        const float took = static_cast<float>(first.at(wait.from + 1) - first.at(wait.from)) * Frame;
        // A step can change on a frame boundary only, so a wait may be off by one frame; the extra
        // half leaves room for rounding.
        EXPECT_NEAR(took, wait.seconds, 1.5f * Frame) << "step " << wait.from;
    }
    const float wakeup = static_cast<float>(first.at(3) - first.at(2)) * Frame;
    EXPECT_GT(wakeup, 1.0f) << "step 3 waits for the end of \"wakeup\"";
    const float turn = static_cast<float>(first.at(8) - first.at(7)) * Frame;
    EXPECT_GT(turn, 0.5f) << "step 8 waits for the end of \"turn\"";

    // A frame number works as an index because the record has one entry per frame, starting at 0.
    const auto at = [&moments](int frame) -> const Moment& { return moments.at(static_cast<size_t>(frame)); };
    EXPECT_EQ(at(first.at(3)).caption, Text("OPENING_TEXT1"));
    EXPECT_EQ(at(first.at(9)).caption, Text("OPENING_TEXT2"));
    EXPECT_EQ(at(first.at(13)).caption, Text("OPENING_TEXT3"));
    // Without this, an empty localised text would let an empty caption pass the comparison above.
    EXPECT_FALSE(Text("OPENING_TEXT1").empty());
    // The panel is shown while each caption is read and hidden between.
    EXPECT_NEAR(at(first.at(4)).panelAlpha, 1.0f, 1e-4f);
    // The alpha is read in the first frame of a step, when the fade before it must be complete:
    // hidden by step 2, shown by 4, hidden by 6 and shown again by 14.
    EXPECT_NEAR(at(first.at(2)).panelAlpha, 0.0f, 1e-4f);
    EXPECT_NEAR(at(first.at(6)).panelAlpha, 0.0f, 1e-4f);
    EXPECT_NEAR(at(first.at(14)).panelAlpha, 1.0f, 1e-4f);

    const Moment& raised = at(first.at(4));
    // Compared exactly, so a rig still gliding towards height 3 in this frame would fail.
    EXPECT_EQ(raised.rigPosition, Vector3(0.0f, 3.0f, 11.0f));
    EXPECT_NEAR(raised.rigAngles.x, 22.5f, 0.01f);
    EXPECT_NEAR(raised.rigAngles.y, 180.0f, 0.01f);
    EXPECT_NEAR(at(first.at(8)).rigPosition.z, 8.0f, 0.01f) << "the rig moved in to z 8 during \"turn\"";
    const Moment& lowered = at(first.at(10));
    EXPECT_NEAR(lowered.rigPosition.y, 1.7f, 1e-4f);
    EXPECT_NEAR(lowered.rigPosition.z, 11.0f, 1e-4f);
    EXPECT_GT(lowered.rigAngles.x, 0.5f) << "looks down at the character";
    // The last entry is the final frame before GameScene took over, after the 2 seconds of step 14
    // in which the rig slides.
    const Moment& last = moments.back();
    EXPECT_NEAR(last.rigPosition.x, 3.0f, 0.01f) << "the rig slid aside over 2 seconds";
    EXPECT_NEAR(last.rigPosition.y, 1.7f, 0.01f);
}

TEST_F(OpeningSceneTest, CharacterRunsAwayWhileTheCameraFollowsIt)
{
    OpeningScene& scene = Start();
    Engine::Transform& character = scene.player->transform();
    ASSERT_GE(StepUntil([&] { return scene.sequenceStep() == 12; }, 1200), 0);
    // One more frame lets the animation requested in step 12 become the current one.
    Step(1);
    EXPECT_EQ(scene.player->currentAnimationKey, "runaway");
    const float startZ = character.localPosition.z;
    ASSERT_GE(StepUntil([&] { return scene.sequenceStep() == 14; }, 600), 0);
    // At 1/60 s a frame this is about 0.67 s, inside the 2 seconds of step 14, so the scene and
    // the references into it are still alive.
    Step(40);
    EXPECT_GT(character.localPosition.z, startZ + 3.0f) << "running towards z 16";
    EXPECT_LE(character.localPosition.z, 16.0f);
    // The rig looks at a point a unit above the character's feet.
    const Vector3 target = character.position() + Vector3(0.0f, 1.0f, 0.0f);
    const Vector3 toTarget = glm::normalize(target - scene.cameraRoot->position());
    const Vector3 forward = scene.cameraRoot->forward();
    // The dot product of two unit vectors is the cosine of the angle between them; 0.999 allows
    // about 2.6 degrees.
    EXPECT_GT(glm::dot(toTarget, forward), 0.999f);
}

TEST_F(OpeningSceneTest, CharacterLiesOnTheRoadSitsUpTurnsBackAndRunsOff)
{
    OpeningScene& scene = Start();
    Engine::Transform* model = scene.player->transform().Find("PlayerModel");
    ASSERT_NE(model, nullptr) << "the runner's model is the character";
    // How far the model's up axis leans from the vertical, and which way
    // its front faces along the road.
    const auto lean = [model] { return glm::degrees(std::acos(glm::dot(model->up(), Vector3(0, 1, 0)))); };
    // Near 1 the model faces up the road towards the camera, near -1 it faces back towards z 0.
    const auto facing = [model] { return model->forward().z; };
    Step(1);
    EXPECT_GT(lean(), 60.0f) << "asleep on the road";
    ASSERT_GE(StepUntil([&] { return scene.sequenceStep() >= 3; }, 600), 0);
    EXPECT_LT(lean(), 5.0f) << "up after \"wakeup\"";
    EXPECT_GT(facing(), 0.9f) << "facing the camera";
    ASSERT_GE(StepUntil([&] { return scene.sequenceStep() >= 8; }, 600), 0);
    EXPECT_LT(facing(), -0.9f) << "looking back down the road after \"turn\"";
    ASSERT_GE(StepUntil([&] { return scene.sequenceStep() >= 13; }, 600), 0);
    EXPECT_GT(facing(), 0.8f) << "running away from the collapse";
    Engine::Transform* leg = model->Find("LegL");
    ASSERT_NE(leg, nullptr);
    float widest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        // A swinging leg passes through its rest pose, so a single frame could catch it straight;
        // the widest angle over 30 frames is kept.
        widest = std::max(widest, std::abs(glm::degrees(glm::angle(leg->localRotation))));
    }
    EXPECT_GT(widest, 20.0f) << "legs swing while it runs";
}

// The collapse: one cube per frame at most, cube k no earlier than 0.35 k
// seconds after it began, the first in the very frame it began, at a
// normal frame time and at long ones.
class OpeningCubeFallTest : public OpeningSceneTest, public ::testing::WithParamInterface<float> { };

TEST_P(OpeningCubeFallTest, CubeKFallsNoEarlierThanItsTimeAndAtMostOnePerFrame)
{
    const float dt = GetParam();
    OpeningScene& scene = Start(dt);
    ASSERT_GE(StepUntil([&] { return scene.sequenceStep() >= 8; }, 3000, dt), 0);
    // Frame 0 of the count below must be the frame in which the collapse began, so having jumped
    // past step 8 is an error.
    ASSERT_EQ(scene.sequenceStep(), 8);
    const auto fallen = [&scene](int k) {
        return scene.cubeList[static_cast<size_t>(k)]->currentState == CubeActor::State::CubeFallDelete;
    };
    EXPECT_TRUE(fallen(0)) << "the first cube falls in the first frame of the collapse";
    EXPECT_FALSE(fallen(1));

    // Indexed by cube, holding the frames since the collapse began; -1 marks a cube that has not
    // fallen.
    std::vector<int> fallFrame(50, -1);
    fallFrame[0] = 0;
    int frame = 0;
    while (SceneName() == "OpeningScene" && frame < 2000) {
        world->Step(dt);
        ++frame;
        // The step may have replaced the scene, and `fallen` reads its cube list, so the loop
        // leaves before looking.
        if (SceneName() != "OpeningScene") {
            break;
        }
        int newlyFallen = 0;
        for (int k = 1; k < 50; ++k) {
            if (fallFrame[static_cast<size_t>(k)] < 0 && fallen(k)) {
                fallFrame[static_cast<size_t>(k)] = frame;
                ++newlyFallen;
            }
        }
        EXPECT_LE(newlyFallen, 1) << "frame " << frame;
    }
    int count = 0;
    // Stops at the first cube still standing. Cube 49 is due after 0.35 * 49 = 17.15 s, while the
    // timed waits of steps 8 to 14 add up to about 5.3 s.
    for (int k = 1; k < 50 && fallFrame[static_cast<size_t>(k)] >= 0; ++k) {
        const float since = static_cast<float>(fallFrame[static_cast<size_t>(k)]) * dt;
        // With 0.1 s frames cube 1 is due at 0.35 s and falls in frame 4, at 0.4 s. The small
        // margin absorbs float rounding.
        EXPECT_GE(since + 1e-4f, 0.35f * static_cast<float>(k)) << "cube " << k;
        EXPECT_GT(fallFrame[static_cast<size_t>(k)], fallFrame[static_cast<size_t>(k - 1)]) << "in order";
        // Longer frames cannot keep up at one cube each: with 0.5 s frames cube 10 is due at 3.5 s
        // but falls no earlier than 5 s, so lateness is checked for short frames only.
        if (dt < 0.35f) {
            EXPECT_LT(since, 0.35f * static_cast<float>(k) + dt + 1e-4f) << "cube " << k << " is not late";
        }
        ++count;
    }
    EXPECT_GT(count, 5) << "the road collapsed for several seconds";
    EXPECT_EQ(SceneName(), "GameScene");
}

// Two frame times are shorter than the 0.35 s between cubes and one is longer, so both the
// schedule and the one-per-frame limit get exercised.
INSTANTIATE_TEST_SUITE_P(FrameTimes, OpeningCubeFallTest, ::testing::Values(1.0f / 60.0f, 0.1f, 0.5f),
    [](const ::testing::TestParamInfo<float>& tested) {
        // Rounds to whole milliseconds, as test names may not contain a decimal point: 1/60 s
        // becomes "Step17ms".
        return "Step" + std::to_string(static_cast<int>(tested.param * 1000.0f + 0.5f)) + "ms";
    });

TEST_F(OpeningSceneTest, FallenCubesKeepFallingUnseenAndStayOutOfThePool)
{
    OpeningScene& scene = Start();
    ASSERT_GE(StepUntil([&] { return scene.sequenceStep() >= 8; }, 1200), 0);
    CubeActor& first = *scene.cubeList[0];
    // The timed waits of steps 8 to 11 add up to about 2.3 s, which is how long the first cube has
    // been falling by now.
    ASSERT_GE(StepUntil([&] { return scene.sequenceStep() >= 12; }, 600), 0);
    const float earlier = first.transform().localPosition.y;
    EXPECT_LT(earlier, -5.0f) << "well past the depth where the road would recycle it";
    EXPECT_FLOAT_EQ(first.materialColor.a, 0.0f) << "faded out";
    Step(30);
    EXPECT_LT(first.transform().localPosition.y, earlier) << "still falling";
    EXPECT_TRUE(first.gameObject().activeInHierarchy()) << "not parked in the pool";
    EXPECT_EQ(first.transform().parent(), scene.cubeRoot);
    EXPECT_EQ(first.currentState, CubeActor::State::CubeFallDelete);
    // A cube asked of the pool now is a new one, not a fallen one.
    auto* fresh = Client::Framework::ObjectPool::Instance().CreateObject<CubeActor>(scene.cubeTemplate);
    ASSERT_NE(fresh, nullptr);
    for (const auto& cube : scene.cubeList) {
        // A recycled cube would be one of these 50, so the new pointer is compared with the whole
        // list.
        EXPECT_NE(cube.Get(), fresh);
    }
}

TEST_F(OpeningSceneTest, BackKeyDoesNothingDuringTheIntro)
{
    LoadScene("OpeningScene");
    // A back action left over from before the intro's own set-up.
    bool leftOver = false;
    Client::Framework::AndroidBackKey::Instance().Set(Engine::Unowned([&leftOver] {
        leftOver = true;
        // If the leftover action ran, it would show twice: in the flag and as a load of a scene
        // the intro never leads to.
        Client::Framework::SceneManager::Instance().Load("StageSelectScene", 0.25f, "ColorFadeTransition");
    }));
    OpeningScene* scene = Scene();
    ASSERT_GE(StepUntil([&] { return scene->step == 2; }, 600), 0);
    int presses = 0;
    while (SceneName() == "OpeningScene" && presses < 200) {
        Engine::Input::PushKey(Engine::Input::Key::Escape, true);
        // Each press takes five frames, one down and four up, so the limit of 200 presses covers
        // 1000 frames.
        Step(1);
        Engine::Input::PushKey(Engine::Input::Key::Escape, false);
        Step(4);
        ++presses;
        if (SceneName() == "OpeningScene") {
            const auto& manager = Client::Framework::SceneManager::Instance();
            // An empty target means no load has been asked for; "GameScene" is the intro's own
            // ending, which may already be on its way while the old scene is active.
            ASSERT_TRUE(manager.targetSceneName.empty() || manager.targetSceneName == "GameScene");
        }
    }
    EXPECT_FALSE(leftOver);
    EXPECT_GT(presses, 100) << "pressed all through the intro";
    EXPECT_EQ(SceneName(), "GameScene") << "and the intro still ended as usual";
}

} // namespace
