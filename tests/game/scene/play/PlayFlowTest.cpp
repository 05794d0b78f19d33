// The whole play flow on the real game loop, headless: the play scene as the
// game registers it, short map fixtures played through the map override,
// touches and ad buttons pressed through the input snapshot, and the
// simulated ad network's interstitials and rewarded videos.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/ui/widgets/TextEffectObserver.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/player/PlayerActor.h"
#include "game/model/LaunchOptions.h"
#include "game/model/StageInfo.h"
#include "game/scene/play/GameScene.h"
#include "game/ui/hud/GameContainer.h"
#include "game/ui/hud/StageProgressGauge.h"
#include "game/ui/hud/TelopContainer.h"
#include "game/ui/panels/FailedContainer.h"
#include "game/ui/panels/RetryButton.h"
#include "tests/game/scene/play/PlayWorld.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace {

using Client::Game::CubeController;
using Client::Game::GameScene;
using Client::Game::PlayerActor;
using Client::Game::Model::StageInfo;
using PlayWorld::Frame;
using State = GameScene::State;

// A stage map in the editor's JSON format drawn as text: one string per map
// row from the top, '.' for an empty cell and a digit for a cell's cube
// type (1 plain, 6 goal, 7 start). The goal is the top cube of the last
// column, level with the road.
std::string MapJson(const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    std::string data;
    for (const std::string& row : rows) {
        for (char cell : row) {
            data += (data.empty() ? "" : ",") + std::to_string(cell == '.' ? 0 : cell - '0');
        }
    }
    const std::string size = "\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height);
    return "{" + size + ",\"tilewidth\":32,\"tileheight\":32,\"orientation\":\"orthogonal\",\"version\":1,"
        + "\"layers\":[{\"name\":\"cube\",\"type\":\"tilelayer\"," + size
        + ",\"x\":0,\"y\":0,\"visible\":true,\"opacity\":1,\"data\":[" + data + "]}],"
        + "\"tilesets\":[{\"name\":\"CubeTiledSheet\",\"firstgid\":1,\"tilewidth\":32,\"tileheight\":32,"
        + "\"image\":\"cube.png\",\"imagewidth\":256,\"imageheight\":32,\"margin\":0,\"spacing\":0}]}";
}

std::string Cells(int count, char cell)
{
    return std::string(static_cast<size_t>(count), cell);
}

// A flat road of 30 columns, the goal its last cube.
const std::vector<std::string> FlatMap{
    "7" + Cells(28, '1') + "6",
};

// Ten flat columns, then a wall two cubes high that carries on, at that
// height, to the goal (36 columns): a runner that never jumps is pushed
// back by the wall, and a run resumed on the lifted runway goes on level to
// the goal.
const std::vector<std::string> WallMap{
    Cells(10, '.') + Cells(25, '1') + "6",
    Cells(10, '.') + Cells(26, '1'),
    "7" + Cells(35, '1'),
};

// A two-column gap in the start runway (columns 4 and 5) that a fresh run
// jumps over, and a wall from column 15 that stops a runner that does not
// jump again.
const std::vector<std::string> RunwayGapMap{
    Cells(15, '.') + Cells(20, '1') + "6",
    Cells(15, '.') + Cells(21, '1'),
    "7111" + Cells(2, '.') + Cells(30, '1'),
};

// No road under the runner for its first 15 columns: it falls from the
// first frame.
const std::vector<std::string> NoGroundMap{
    Cells(15, '.') + Cells(14, '1') + "6",
};

class PlayFlowTest : public PlayWorld::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Engine::AdNetwork::Config ads;
        ads.loadSeconds = 0.2f;
        ads.initializeSeconds = 0.1f;
        ads.videoSeconds = 1.0f;
        Engine::AdNetwork::SetConfig(ads);
    }

    // Plays the map as stage `stage` and steps until the run has begun.
    void Play(const std::vector<std::string>& map, int stage)
    {
        Client::Game::Model::LaunchOptions::Current().mapText = MapJson(map);
        StageInfo::Instance().SetForwordStage(stage);
        StageInfo::Instance().SetCurrentStage(stage);
        LoadScene("GameScene");
        ASSERT_GE(StepUntil([this] { return Scene() && Scene()->currentState() == State::Start; }, 600), 0);
        loads = world->sceneLoadCount();
        Note();
    }

    GameScene* Scene() const { return Find<GameScene>(); }
    GameScene& scene() const { return *Scene(); }
    CubeController& road() const { return CubeController::Instance(); }
    PlayerActor& runner() const { return *scene().player; }
    Client::Game::FailedContainer& panel() const { return *scene().failedContainer; }

    // Records the scene state after every frame, and which states were
    // seen in order.
    void Note()
    {
        if (GameScene* now = Scene()) {
            // The caption is written out a character at a time; its last
            // one shows in the frame the telop ends.
            const std::string& telop = now->gameContainer->telopContainer->telopList[0]->text->text;
            if (telop.size() > startTelop.size() || telop.substr(0, startTelop.size()) != startTelop) {
                startTelop = telop;
            }
            const State state = now->currentState();
            if (states.empty() || states.back() != state) {
                states.push_back(state);
            }
        }
    }
    void Frame1()
    {
        world->Step(Frame);
        Note();
    }
    // Steps (noting states) until `done`; false after `limit` frames.
    bool Until(const std::function<bool()>& done, int limit = 3000)
    {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            Frame1();
        }
        return done();
    }
    bool UntilState(State state, int limit = 3000)
    {
        return Until([this, state] { return Scene() && Scene()->currentState() == state; }, limit);
    }

    // A press of the play area, as a player's finger.
    void Tap() { HudSupport::Click(*world, AutoplayTouchPoint); }
    // The close button of the full-screen ad, pressed like a player would.
    void CloseAd()
    {
        const Engine::RectF button = Engine::AdNetwork::closeButtonRect();
        ASSERT_GT(button.width, 0.0f) << "no close button to press";
        HudSupport::Click(*world,
            {button.x + button.width * 0.5f,
                static_cast<float>(Engine::Screen::height()) - (button.y + button.height * 0.5f)});
    }
    // Watches a rewarded video to its end and closes it.
    void WatchVideo()
    {
        ASSERT_TRUE(Until([] { return Engine::AdNetwork::showingFullScreen() == "rewarded"; }, 120));
        ASSERT_TRUE(Until([] { return Engine::AdNetwork::videoSecondsLeft() <= 0.0f; }, 600));
        Frame1();
        CloseAd();
    }
    void PressRetry()
    {
        Engine::RectTransform* rect
            = panel().retryButton->retryButton->gameObject().GetComponent<Engine::RectTransform>();
        HudSupport::Click(*world, HudSupport::CentreOf(*rect));
    }
    bool RetryOffered() const
    {
        const Engine::Button* button = panel().retryButton->retryButton->gameObject().GetComponent<Engine::Button>();
        return panel().gameObject().activeInHierarchy() && panel().enableTimeCount && button->IsInteractable();
    }
    // The start telop's caption as far as it has been written out.
    std::string StartTelopText() const { return startTelop; }
    static std::string Names(const std::vector<State>& list)
    {
        std::string names;
        for (State state : list) {
            names += GameScene::StateName(state) + " ";
        }
        return names;
    }
    // Failure, its telop and the panel's fade, up to a running countdown.
    void FailAndWaitForTheCountdown()
    {
        ASSERT_TRUE(UntilState(State::Failed, 1800)) << "the runner never failed";
        failedAt = road().currentPosition;
        ASSERT_TRUE(Until([this] { return RetryOffered(); }, 600)) << "the continue was not offered";
    }

    static constexpr Engine::Vector2 AutoplayTouchPoint{320.0f, 300.0f};

    std::vector<State> states;
    std::string startTelop;
    // Where the road stood when the last failure began.
    float failedAt = 0.0f;
    int loads = 0;
};

TEST_F(PlayFlowTest, ClearFlowsThroughTheInterstitialAndTheSlowJumpIntoTheNextStageWithoutASceneChange)
{
    Play(FlatMap, 5);
    ASSERT_TRUE(UntilState(State::Idle, 600));
    EXPECT_EQ(StartTelopText(), "Stage5");
    ASSERT_TRUE(UntilState(State::Clear, 1800));
    StageInfo& stages = StageInfo::Instance();
    EXPECT_EQ(stages.GetResult(5), StageInfo::Result::Clear) << "the cleared stage keeps its result";
    EXPECT_EQ(stages.GetScore(5), 100);
    EXPECT_EQ(stages.GetCurrentStage(), 6);
    EXPECT_EQ(stages.GetForwordStage(), 6);

    ASSERT_TRUE(UntilState(State::Pause, 400));
    ASSERT_TRUE(Until([] { return Engine::AdNetwork::showingFullScreen() == "interstitial"; }, 60));
    HudSupport::StepSeconds(*world, 1.0f);
    Note();
    EXPECT_EQ(scene().currentState(), State::Pause) << "the run waits while the ad is up";
    CloseAd();
    Note();

    ASSERT_TRUE(UntilState(State::Slow, 60));
    float slowest = 1.0f;
    int slowFrames = 0;
    while (scene().currentState() == State::Slow && slowFrames < 600) {
        slowest = std::min(slowest, Engine::Time::timeScale());
        Frame1();
        ++slowFrames;
    }
    EXPECT_NEAR(slowest, 0.2f, 0.01f) << "slowed to a fifth";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << "and back to normal speed";
    // 0.2 s of game time ramping down (0.4 s of real time), then 0.4 s of
    // game time at a fifth of the speed.
    EXPECT_NEAR(static_cast<float>(slowFrames) * Frame, 2.4f, 0.1f);

    startTelop.clear();
    ASSERT_TRUE(UntilState(State::Idle, 900)) << Names(states);
    EXPECT_EQ(StartTelopText(), "Stage6");
    const std::vector<State> expected{State::Start, State::Idle, State::Clear, State::Pause, State::Slow, State::Load,
        State::SeamlessStart, State::Idle};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(world->sceneLoadCount(), loads) << "the next stage began in the same scene";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);

    // The next stage is really played: the runner lands on its road and runs.
    HudSupport::StepSeconds(*world, 2.0f);
    EXPECT_FALSE(runner().IsFailed());
    EXPECT_EQ(scene().currentState(), State::Idle);
    EXPECT_GT(road().currentPosition, 3.0f);
}

// The last stages: the bar's goal label and the stage a clear leads to.
struct LastStage {
    int stage;
    const char* goalLabel;
    int next;
};

void PrintTo(const LastStage& c, std::ostream* out)
{
    *out << "stage " << c.stage;
}

class PlayFlowLastStageTest : public PlayFlowTest, public ::testing::WithParamInterface<LastStage> { };

TEST_P(PlayFlowLastStageTest, GoalLabelAndNextStage)
{
    const LastStage& c = GetParam();
    Play(FlatMap, c.stage);
    if (c.goalLabel) {
        EXPECT_EQ(scene().progressGauge->GoalText->text, c.goalLabel);
    }
    EXPECT_EQ(scene().progressGauge->startText->text, std::to_string(c.stage));
    ASSERT_TRUE(UntilState(State::Idle, 600));
    EXPECT_EQ(StartTelopText(), "Stage" + std::to_string(c.stage));
    ASSERT_TRUE(UntilState(State::Clear, 1800));
    EXPECT_EQ(StageInfo::Instance().GetCurrentStage(), c.next);
    EXPECT_EQ(StageInfo::Instance().GetForwordStage(), c.next);
    ASSERT_TRUE(UntilState(State::Pause, 400));
    if (Until([] { return Engine::AdNetwork::showingFullScreen() == "interstitial"; }, 60)) {
        CloseAd();
    }
    ASSERT_TRUE(UntilState(State::SeamlessStart, 600));
    startTelop.clear();
    ASSERT_TRUE(UntilState(State::Idle, 900)) << Names(states);
    EXPECT_EQ(StartTelopText(), "Stage" + std::to_string(c.next));
}

INSTANTIATE_TEST_SUITE_P(Stages, PlayFlowLastStageTest,
    ::testing::Values(LastStage{128, "129", 129}, LastStage{129, "Max", 130}, LastStage{130, nullptr, 130}),
    [](const ::testing::TestParamInfo<LastStage>& tested) { return "Stage" + std::to_string(tested.param.stage); });

TEST_F(PlayFlowTest, ContinueByVideoResumesTenColumnsBackOnTheLiftedRunwayAndTheRunGoesOnToTheGoal)
{
    Client::Framework::Core::PlayerPrefsEx::SetInt("RetryCount", 3);
    Play(WallMap, 1);
    ASSERT_TRUE(UntilState(State::Failed, 1800)) << "pushed back by the wall";
    failedAt = road().currentPosition;
    EXPECT_GT(failedAt, 9.0f);
    EXPECT_LT(failedAt, 12.0f);
    const int progress = StageInfo::Instance().GetScore(1);
    EXPECT_EQ(progress, static_cast<int>(std::floor(failedAt / 36.0f * 100.0f))) << "the best progress is kept";

    // A touch before the failure telop has ended is not an answer.
    Tap();
    Note();
    EXPECT_EQ(scene().currentState(), State::Failed);
    EXPECT_EQ(Engine::AdNetwork::showingFullScreen(), "");

    ASSERT_TRUE(Until([this] { return RetryOffered(); }, 600));
    const float before = panel().remainTime;
    HudSupport::StepSeconds(*world, 1.0f);
    EXPECT_NEAR(panel().remainTime, before - 1.0f, 0.05f) << "counting down";
    PressRetry();
    WatchVideo();
    ASSERT_TRUE(UntilState(State::Start, 120)) << "the run resumes after the video";
    EXPECT_TRUE(log->Has("movie success"));
    EXPECT_EQ(world->sceneLoadCount(), loads) << "no reload";

    // The wall began at column 10 and rises two cubes: the attempt resumes
    // on the runway lifted to that height, the runner a unit above it.
    EXPECT_EQ(road().failedHeight, 2);
    EXPECT_GE(road().failedPosition, static_cast<int>(std::floor(failedAt)) - 10);
    EXPECT_LE(road().failedPosition, static_cast<int>(std::floor(failedAt)) - 9);
    EXPECT_NEAR(runner().transform().localPosition.y, 3.0f, 0.05f);
    for (int column = 0; column < 10; ++column) {
        int cubes = 0;
        for (const auto& cube : road().cubeActorList[static_cast<size_t>(column)]) {
            if (cube) {
                EXPECT_FLOAT_EQ(cube->transform().localPosition.y, 2.0f) << "column " << column;
                ++cubes;
            }
        }
        EXPECT_EQ(cubes, 1) << "column " << column << " of the lifted runway";
    }

    ASSERT_TRUE(UntilState(State::Clear, 1800)) << "the resumed run reaches the goal on the level road";
    const std::vector<State> expected{
        State::Start, State::Idle, State::Failed, State::Start, State::Idle, State::Clear};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(StageInfo::Instance().GetScore(1), 100);
}

TEST_F(PlayFlowTest, FailureInTheFirstTenColumnsAfterAContinueResumesAtTheSamePlaceAndTheCountdownEndReloads)
{
    Client::Framework::Core::PlayerPrefsEx::SetInt("RetryCount", 3);
    Play(RunwayGapMap, 1);
    // Over the runway's gap with one jump.
    ASSERT_TRUE(Until([this] { return road().currentPosition >= 2.2f; }, 300));
    Tap();
    FailAndWaitForTheCountdown();
    EXPECT_GT(failedAt, 14.0f) << "failed at the wall, not in the gap";
    const int resumeColumn = road().failedPosition;
    EXPECT_EQ(road().failedHeight, 2);
    EXPECT_GT(resumeColumn, 0);

    PressRetry();
    WatchVideo();
    ASSERT_TRUE(UntilState(State::Start, 120));
    // No jump this time: the runner drops into the lifted runway's gap.
    FailAndWaitForTheCountdown();
    EXPECT_LT(failedAt, 10.0f) << "within the first ten columns of the attempt";
    EXPECT_EQ(road().failedPosition, resumeColumn) << "the resume point stays where it was";
    EXPECT_EQ(road().failedHeight, 2);
    EXPECT_TRUE(RetryOffered()) << "a second failure offers the continue again";

    PressRetry();
    WatchVideo();
    ASSERT_TRUE(UntilState(State::Start, 120));
    EXPECT_EQ(road().failedPosition, resumeColumn);
    EXPECT_NEAR(runner().transform().localPosition.y, 3.0f, 0.05f);

    // The third failure is left unanswered: the countdown runs out, the
    // interstitial shows and the stage starts again from its beginning.
    FailAndWaitForTheCountdown();
    HudSupport::StepSeconds(*world, 5.0f);
    ASSERT_TRUE(Until([] { return Engine::AdNetwork::showingFullScreen() == "interstitial"; }, 120));
    EXPECT_EQ(world->sceneLoadCount(), loads);
    CloseAd();
    ASSERT_TRUE(Until([this] { return world->sceneLoadCount() > loads; }, 120)) << "the scene reloads";
    EXPECT_EQ(SceneName(), "GameScene");
    ASSERT_GE(StepUntil([this] { return Scene() && Scene()->currentState() == State::Start; }, 600), 0);
    EXPECT_EQ(road().failedPosition, 0) << "a fresh attempt";
    EXPECT_EQ(road().failedHeight, 0);
    EXPECT_NEAR(runner().transform().localPosition.y, 1.0f, 0.05f);
}

TEST_F(PlayFlowTest, RunnerDeadDuringTheStartTelopFailsAsSoonAsIdleBegins)
{
    Play(NoGroundMap, 130);
    int downDuringTelop = 0;
    while (scene().currentState() == State::Start && downDuringTelop < 1200) {
        if (runner().IsFailed()) {
            ++downDuringTelop;
            EXPECT_FALSE(log->Has("SceneFailed.OnStart")) << "no failure while the telop plays";
        }
        Frame1();
    }
    EXPECT_GT(downDuringTelop, 5) << "the runner was already down while the telop played";
    if (scene().currentState() == State::Idle) {
        Frame1();
    }
    EXPECT_EQ(scene().currentState(), State::Failed) << "at once when Idle begins: " << Names(states);
    EXPECT_EQ(log->Count("SceneFailed.OnStart"), 1);
    EXPECT_EQ(StartTelopText(), "Stage130") << "the telop was played out";
}

} // namespace
