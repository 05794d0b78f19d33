#include "game/controllers/player/PlayerActor.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "framework/core/input/InputManager.h"
#include "framework/ui/observers/AnimationObserver.h"
#include "game/controllers/player/PlayerLargeJump.h"
#include "tests/game/controllers/cube/CubeRoadFixture.h"

namespace {

using Client::Game::PlayerActor;
using State = PlayerActor::State;
using Engine::Vector3;

// A flat road of `length` columns with the goal at the end, optionally with
// extra cells: {column, height} of cubes above the floor and columns with no
// floor at all.
std::vector<std::string> Road(
    int length, const std::vector<std::pair<int, int>>& blocks = {}, const std::vector<int>& gaps = {})
{
    std::vector<std::string> rows(5, std::string(static_cast<size_t>(length), '.'));
    for (int x = 0; x < length; ++x) {
        if (std::find(gaps.begin(), gaps.end(), x) == gaps.end()) {
            rows[4][static_cast<size_t>(x)] = x == length - 1 ? '6' : '1';
        }
    }
    for (const auto& [x, h] : blocks) {
        rows[static_cast<size_t>(4 - h)][static_cast<size_t>(x)] = '1';
    }
    return rows;
}

// The play scene's idle frame, headless: input, the runner's step, then the
// road's, as the scene's states run them.
class PlayerActorTest : public CubeRoadTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Engine::Input::Reset();
        PlayerActor::RegisterStates();
        Engine::GameObject& object = Engine::GameObject::Create("Player");
        Engine::GameObject::Create("Chara", &object.transform());
        player = &object.AddComponent<PlayerActor>();
        player->gravity = PlayerActor::AuthoredGravity;
    }

    void TearDown() override
    {
        Engine::Input::Reset();
        Fixture::TearDown();
    }

    void Start(const std::vector<std::string>& map)
    {
        bool loaded = false;
        road().LoadFromText(1, CubeRoadTest::MapJson(map), Engine::Unowned([&loaded] { loaded = true; }), true);
        ASSERT_TRUE(loaded);
        player->Initialize();
        ASSERT_EQ(player->currentState, State::PlayerRun);
        // Settle onto the runway before anything is measured.
        for (int i = 0; i < 30 && !player->IsGrounded(); ++i) {
            Frame();
        }
        ASSERT_TRUE(player->IsGrounded());
    }

    // One frame; `press` / `release` change the mouse button (the desktop's
    // touch) before it, and a press is the scene's screen touch too.
    void Frame(bool press = false, bool release = false, bool scroll = true)
    {
        if (press) {
            Engine::Input::PushMouseButton(0, true);
        }
        if (release) {
            Engine::Input::PushMouseButton(0, false);
        }
        world.Step(Dt);
        if (press) {
            player->jumpTrigger = true;
        }
        player->OnUpdate();
        if (scroll) {
            road().OnUpdate(false);
        }
        states.push_back(player->currentState);
        heights.push_back(player->transform().position().y);
    }

    bool Saw(State state) const { return std::find(states.begin(), states.end(), state) != states.end(); }
    float Peak() const { return *std::max_element(heights.begin(), heights.end()); }

    PlayerActor* player = nullptr;
    std::vector<State> states;
    std::vector<float> heights;
};

TEST_F(PlayerActorTest, JumpAndDoubleJumpReachWhatTheStagesAreMadeFor)
{
    Start(Road(80));
    const float ground = player->transform().position().y;
    ASSERT_NEAR(ground, 0.5f, 0.05f);

    // A tap: up to about 1.9 above the road at 60 frames a second (1.99 for
    // a continuous clock), never the 2 of a wall two cubes high; back down
    // after about 0.88 s.
    states.clear();
    heights.clear();
    Frame(true);
    Frame(false, true);
    int air = 0;
    while (player->currentState == State::PlayerJump && air < 200) {
        Frame();
        ++air;
    }
    EXPECT_EQ(player->currentState, State::PlayerRun) << "a single jump lands straight into running";
    EXPECT_GT(Peak() - ground, 1.85f);
    EXPECT_LT(Peak() - ground, 2.0f);
    EXPECT_NEAR((air + 1) * Dt, 2.0f * 9.0f / (1.7f * 12.0f), 3.0f * Dt);

    // A second tap at the top doubles the height.
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    heights.clear();
    Frame(true);
    Frame(false, true);
    for (int i = 0; i < 24; ++i) { // 0.43 s: the top of the first jump
        Frame();
    }
    Frame(true);
    EXPECT_EQ(player->currentState, State::PlayerDoubleJump);
    Frame(false, true);
    int frames = 0;
    while (player->currentState == State::PlayerDoubleJump && frames < 300) {
        Frame();
        ++frames;
    }
    EXPECT_GT(Peak() - ground, 3.7f);
    EXPECT_LT(Peak() - ground, 3.97f);
    // After a second jump the runner always lands through the landing state.
    EXPECT_EQ(player->currentState, State::PlayerLanding);
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_EQ(player->currentState, State::PlayerRun) << "the landing ends after its clip";
}

TEST_F(PlayerActorTest, TheModelsAnimationPlayerGetsTheKeysAndItsEndEventEndsTheLanding)
{
    auto& observer = player->CharaNode().gameObject().AddComponent<Client::Framework::AnimationObserver>();
    Start(Road(80));
    EXPECT_EQ(observer.currentAnimationKey, "run");
    Frame(true);
    Frame(false, true);
    EXPECT_EQ(observer.currentAnimationKey, "jump");
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    Frame(true);
    Frame(false, true);
    EXPECT_EQ(observer.currentAnimationKey, "dubbleJump");
    // A jump's end event changes nothing: no one waits for it.
    observer.AnimationEnd();
    EXPECT_EQ(player->currentState, State::PlayerDoubleJump);
    while (player->currentState == State::PlayerDoubleJump) {
        Frame();
    }
    ASSERT_EQ(player->currentState, State::PlayerLanding);
    EXPECT_EQ(observer.currentAnimationKey, "landing");
    // The clip's end event comes before the clip clock: running again at once.
    observer.AnimationEnd();
    EXPECT_EQ(player->currentState, State::PlayerRun);
    EXPECT_EQ(observer.currentAnimationKey, "run");
    // A second report of the same end, and the clock running out later, do
    // nothing more.
    observer.AnimationEnd();
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(player->currentState, State::PlayerRun);
}

TEST_F(PlayerActorTest, TouchRulesForTheSecondJump)
{
    struct Case {
        const char* name;
        int secondTouchFrame; // frames after the first touch; -1 for none
        bool holdFirst; // the first finger stays down
        bool expectDouble;
    };
    const Case cases[] = {
        {"a new touch after 0.2 s", 18, false, true},
        {"a new touch within 0.2 s", 8, false, false},
        {"no new touch, finger held", -1, true, false},
    };
    Start(Road(300));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        states.clear();
        Frame(true);
        if (!c.holdFirst) {
            Frame(false, true);
        }
        for (int i = 2; i < 50; ++i) {
            if (i == c.secondTouchFrame) {
                Frame(true);
                Frame(false, true);
                ++i;
            } else {
                Frame();
            }
        }
        EXPECT_TRUE(Saw(State::PlayerJump));
        EXPECT_EQ(Saw(State::PlayerDoubleJump), c.expectDouble);
        // Back on the road and running before the next case.
        Frame(false, c.holdFirst);
        for (int i = 0; i < 90; ++i) {
            Frame();
        }
        ASSERT_EQ(player->currentState, State::PlayerRun);
    }
}

TEST_F(PlayerActorTest, AHeldTouchJumpsAtEveryLandingButNeverTwiceInTheAir)
{
    Start(Road(100));
    states.clear();
    Frame(true);
    for (int i = 0; i < 240; ++i) { // four seconds, finger down throughout
        Frame();
    }
    int jumps = 0;
    for (size_t i = 1; i < states.size(); ++i) {
        jumps += states[i] == State::PlayerJump && states[i - 1] != State::PlayerJump ? 1 : 0;
    }
    EXPECT_GE(jumps, 4);
    EXPECT_FALSE(Saw(State::PlayerDoubleJump));
}

TEST_F(PlayerActorTest, FallingIntoAGapFailsAtFiveBelow)
{
    // Columns 14 to 17 are missing; the runner does not jump.
    Start(Road(40, {}, {14, 15, 16, 17}));
    int frames = 0;
    while (!player->IsFailed() && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(player->IsFailed());
    EXPECT_LE(player->transform().position().y, -5.0f);
    EXPECT_GT(player->transform().position().y, -5.5f);
    EXPECT_TRUE(player->CheckToFall() == false) << "the fall is final: no second fall check";

    // The model tumbles back and away; the capsule is out of the road's way.
    EXPECT_EQ(player->Controller().center, Vector3(100.0f, -100.0f, 100.0f));
    for (int i = 0; i < 200; ++i) {
        Frame();
    }
    EXPECT_EQ(player->currentState, State::PlayerFall);
    EXPECT_NEAR(player->CharaNode().localPosition.z, -5.25f, 1e-3f);
    EXPECT_NEAR(player->CharaNode().localEulerAngles().x, 270.0f, 0.5f);
}

TEST_F(PlayerActorTest, ARunnerOnAColumnThatFallsAwayDropsAndFails)
{
    // Past the goal the road makes no more columns: the last ones fall away
    // behind the runner one by one, and then the one it stands on.
    Start(Road(20));
    int frames = 0;
    float lowest = 1.0f;
    while (!player->IsFailed() && frames < 900) {
        world.Step(Dt);
        player->OnUpdate();
        road().OnUpdate(true);
        lowest = std::min(lowest, player->transform().position().y);
        ++frames;
    }
    ASSERT_TRUE(player->IsFailed());
    EXPECT_LE(player->transform().position().y, PlayerActor::FallenY);
    EXPECT_GT(road().currentPosition, 9.0f) << "it stood until the columns under it were gone";
}

TEST_F(PlayerActorTest, AWallPushesTheRunnerBackUntilItFailsStandingOnTheRoad)
{
    // A wall three cubes high at column 15.
    Start(Road(40, {{15, 1}, {15, 2}, {15, 3}}));
    int frames = 0;
    bool groundedWhilePushed = false;
    while (!player->IsFailed() && frames < 600) {
        groundedWhilePushed = groundedWhilePushed || (player->IsGrounded() && player->transform().position().z < -0.5f);
        Frame();
        ++frames;
    }
    ASSERT_TRUE(player->IsFailed());
    EXPECT_TRUE(groundedWhilePushed) << "pushed back along the road, standing on it";
    EXPECT_LE(player->transform().position().z, PlayerActor::PushedBackZ);
    EXPECT_GT(player->transform().position().y, 0.0f) << "still up on the road";
}

TEST_F(PlayerActorTest, JumpingOntoAStepAndOverAGapKeepsTheRunnerAlive)
{
    // A step up at 16-24 and a two-column gap at 30-31.
    std::vector<std::pair<int, int>> step;
    for (int x = 16; x <= 24; ++x) {
        step.emplace_back(x, 1);
    }
    Start(Road(50, step, {30, 31}));
    // Column c passes the runner at currentPosition = c; jump about a column
    // before each obstacle.
    auto runUntil = [&](float position) {
        while (road().currentPosition < position && !player->IsFailed()) {
            Frame();
        }
    };
    runUntil(15.0f);
    Frame(true);
    Frame(false, true);
    runUntil(28.8f);
    Frame(true);
    Frame(false, true);
    runUntil(40.0f);
    EXPECT_FALSE(player->IsFailed());
    EXPECT_TRUE(player->IsGrounded());
}

TEST_F(PlayerActorTest, AfterAContinueTheRunnerStartsOneAboveTheResumeHeight)
{
    road().failedHeight = 2;
    bool loaded = false;
    road().LoadFromText(1, CubeRoadTest::MapJson(Road(40)), Engine::Unowned([&loaded] { loaded = true; }), true);
    ASSERT_TRUE(loaded);
    player->Initialize();
    EXPECT_EQ(player->transform().localPosition, Vector3(0, 3, 0));
    EXPECT_TRUE(player->enableJump);
    for (int i = 0; i < 30; ++i) {
        Frame(false, false, false);
    }
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_NEAR(player->transform().position().y, 2.5f, 0.05f) << "on the lifted runway";
}

TEST_F(PlayerActorTest, TheLargeJumpLaysThePlainRoadOnTheWayDown)
{
    Start(Road(40));
    // The clear: the stage's cubes go while the runner is in the air.
    player->enableJump = false;
    player->ChangeState(State::PlayerLargeJump);
    road().DestroyAllCube();
    int frames = 0;
    while (player->currentState == State::PlayerLargeJump && frames < 600) {
        Frame(false, false, false);
        ++frames;
    }
    EXPECT_EQ(player->currentState, State::PlayerLanding);
    EXPECT_TRUE(player->enableJump);
    EXPECT_TRUE(road().initializedRoad);
    EXPECT_EQ(road().cubeRoadList.size(), 11u);
    const float peak = Peak() - 0.52f;
    EXPECT_NEAR(peak, 4.5f * 4.5f / (2.0f * 0.45f * 12.0f), 0.05f);
    EXPECT_NEAR(player->transform().position().y, 0.5f, 0.05f);
}

// One obstacle of each kind the stage maps use, at column 20 of a flat road,
// played on the real runner and road: with the taps a player would make it
// is cleared, and without any it fails (except the rising floor, which asks
// for nothing). Taps are given as the road position of the first and the
// frames until the second; a first tap a fifth of a column early or late
// works as well, the margin the stage maps are made with.
TEST_F(PlayerActorTest, EveryKindOfObstacleIsClearedWithTheRightTapsAndFailsWithout)
{
    struct Column {
        int top; // -1: a gap
        int tile = 1;
    };
    struct Case {
        const char* name;
        std::vector<Column> obstacle;
        int floorAfter;
        float tapAt;
        int secondTap; // frames after the first; -1 for none
        bool failsWithoutTaps = true;
    };
    const Case cases[] = {
        // The capsule, 0.8 across, rides over a single missing column at the
        // road's speed: a jump is the safe way, not the only one.
        {"gap of one", {{-1}}, 0, 19.2f, -1, false},
        {"gap of two", {{-1}, {-1}}, 0, 19.2f, -1},
        {"gap of three, second jump", {{-1}, {-1}, {-1}}, 0, 19.3f, 26},
        {"gap of four, second jump", {{-1}, {-1}, {-1}, {-1}}, 0, 19.3f, 30},
        {"step up by one", {}, 1, 18.5f, -1},
        {"lone cube", {{1}}, 0, 18.6f, -1},
        {"sinking cube", {{1, 5}}, 0, 18.6f, -1},
        {"cube sliding in from the left", {{1, 2}}, 0, 18.6f, -1},
        {"cube sliding in from the right", {{1, 3}}, 0, 18.6f, -1},
        {"wall two high", {{2}}, 0, 17.9f, 14},
        {"wall two high and two wide", {{2}, {2}}, 0, 17.9f, 20},
        {"step up by two", {}, 2, 18.0f, 14},
        {"wall three high and two wide", {{3}, {3}}, 0, 17.3f, 14},
        {"step up by three", {}, 3, 17.3f, 14},
        {"rising floor", {{0, 4}, {0, 4}, {0, 4}, {0, 4}}, 0, -1.0f, -1, false},
    };
    struct Round {
        float shift;
        bool tapping;
    };
    for (const auto [shift, tapping] : {Round{-0.2f, true}, Round{0.0f, true}, Round{0.2f, true}, Round{0.0f, false}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (tapping ? ", tapping " + std::to_string(shift) : ", no taps"));
            std::vector<std::string> rows(6, std::string(44, '.'));
            auto pillar = [&rows](int x, int topHeight, int tile) {
                for (int h = 0; h <= topHeight; ++h) {
                    rows[static_cast<size_t>(5 - h)][static_cast<size_t>(x)]
                        = static_cast<char>('0' + (h == topHeight ? tile : 1));
                }
            };
            int x = 0;
            for (; x < 20; ++x) {
                pillar(x, 0, 1);
            }
            for (const Column& column : c.obstacle) {
                if (column.top >= 0) {
                    pillar(x, column.top, column.tile);
                }
                ++x;
            }
            for (; x < 43; ++x) {
                pillar(x, c.floorAfter, 1);
            }
            pillar(43, c.floorAfter, 6);

            road().DestroyAllCube();
            road().Initialize();
            Start(rows);
            int sinceTap = -1;
            bool tapped = false;
            while (road().currentPosition < 36.0f && !player->IsFailed()) {
                bool press = false;
                if (tapping && !tapped && c.tapAt >= 0.0f && road().currentPosition >= c.tapAt + shift) {
                    press = true;
                    tapped = true;
                    sinceTap = 0;
                } else if (sinceTap >= 0) {
                    ++sinceTap;
                    press = sinceTap == c.secondTap;
                }
                const bool release = sinceTap == 1 || (c.secondTap > 0 && sinceTap == c.secondTap + 1);
                Frame(press, release);
                if (tapping) {
                    EXPECT_LT(std::abs(player->transform().position().x), 0.2f) << "kept on the road";
                }
            }
            if (tapping || !c.failsWithoutTaps) {
                EXPECT_FALSE(player->IsFailed()) << "at road position " << road().currentPosition;
                EXPECT_TRUE(player->IsGrounded());
                EXPECT_NEAR(player->transform().position().y, 0.5f + static_cast<float>(c.floorAfter), 0.05f);
            } else {
                EXPECT_TRUE(player->IsFailed());
            }
            player->ChangeState(State::PlayerInit);
        }
    }
}

} // namespace
