#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CubeRoadFixture.h"
#include "engine/core/Time.h"
#include "framework/core/resources/ObjectPool.h"
#include "game/model/StageInfo.h"

namespace {

using Client::Game::CubeActor;
using Client::Game::CubeType;
using State = CubeActor::State;

// 3 rows; columns 0-11 flat, a step up at 12-13, a gap at 14, the goal at
// 16, and a column after the goal that must be ignored.
const std::vector<std::string> Stage{
    "..................",
    "............11....",
    "11111111111111.161",
};

class CubeControllerTest : public CubeRoadTest::Fixture { };

TEST_F(CubeControllerTest, LoadReadsColumnsBottomUpUpToTheGoalAndBuildsElevenColumns)
{
    WriteStage(3, CubeRoadTest::MapJson(Stage));
    ASSERT_TRUE(LoadStage(3));

    EXPECT_EQ(road().goalPosition, 16);
    ASSERT_EQ(road().ColumnCount(), 17) << "columns after the goal are not read";
    EXPECT_EQ(road().mapDataList[0], (std::vector<CubeType>{CubeType::Normal, CubeType::None, CubeType::None}));
    EXPECT_EQ(road().mapDataList[12], (std::vector<CubeType>{CubeType::Normal, CubeType::Normal, CubeType::None}));
    EXPECT_EQ(road().mapDataList[14], (std::vector<CubeType>(3, CubeType::None)));
    EXPECT_EQ(road().mapDataList[16][0], CubeType::Goal);
    EXPECT_TRUE(log.Has("goalPos : 16"));

    for (int c = 0; c <= 10; ++c) {
        const auto cubes = Column(c);
        ASSERT_EQ(cubes.size(), 1u) << "column " << c;
        EXPECT_EQ(cubes[0]->transform().localPosition, Engine::Vector3(0, 0, c));
        EXPECT_EQ(cubes[0]->currentState, State::CubeIdle);
        EXPECT_EQ(cubes[0]->fadeType, CubeActor::CubeFadeType::FadeIn);
        EXPECT_EQ(cubes[0]->alpha, 0.0f) << "a new column fades in";
    }
    EXPECT_TRUE(Column(11).empty());

    // The labels and the bar.
    EXPECT_EQ(gauge.start, "3");
    EXPECT_EQ(gauge.goal, "4");
    EXPECT_TRUE(gauge.movable);
}

TEST_F(CubeControllerTest, ScrollingMakesTheColumnTenAheadAndDropsTheOneBehind)
{
    WriteStage(1, CubeRoadTest::MapJson(Stage));
    ASSERT_TRUE(LoadStage(1));

    // 0.5 units of road: round(0.5) is 0, nothing happens yet.
    Frames(8);
    EXPECT_LT(road().currentPosition, 0.5f);
    EXPECT_TRUE(Column(11).empty());
    // Just past half a column: column 11 (map 11) appears, column 0 falls.
    Frames(1);
    ASSERT_GT(road().currentPosition, 0.5f);
    ASSERT_EQ(Column(11).size(), 1u);
    EXPECT_EQ(Column(11)[0]->transform().localPosition, Engine::Vector3(0, 0, 11));
    EXPECT_EQ(road().CubeRoot().localPosition, Engine::Vector3(0, 0, -road().currentPosition));
    ASSERT_EQ(Column(0).size(), 1u);
    EXPECT_TRUE(Column(0)[0]->fallRequest);
    EXPECT_FALSE(Column(1)[0]->fallRequest);

    // The next frame the falling cube is on its way down; once it is 5 below
    // it goes back to the pool and its entry empties.
    Frames(1);
    CubeActor* falling = Column(0)[0];
    EXPECT_EQ(falling->currentState, State::CubeFallDelete);
    Engine::GameObject& fallingObject = falling->gameObject();
    Frames(40);
    EXPECT_TRUE(Column(0).empty());
    EXPECT_TRUE(Client::Framework::ObjectPool::Instance().IsContain(&fallingObject));
    EXPECT_FALSE(fallingObject.activeSelf()) << "parked until a new column takes it";

    // The gauge follows the road over the map's 17 columns.
    EXPECT_NEAR(gauge.value, road().currentPosition / 17.0f, 1e-5f);
}

TEST_F(CubeControllerTest, ALongFrameMakesOneColumnAndDropsOne)
{
    WriteStage(1, CubeRoadTest::MapJson(Stage));
    ASSERT_TRUE(LoadStage(1));
    // One second is 3.5 columns of road.
    Frames(1, false, 1.0f);
    EXPECT_FLOAT_EQ(road().currentPosition, 3.5f);
    // round(3.5) is 4 (halves to even): column 14 is made (an empty map
    // column: a bucket of empty entries), only column 3 falls.
    ASSERT_EQ(road().cubeActorList[14].size(), 3u);
    EXPECT_TRUE(Column(14).empty());
    EXPECT_TRUE(Column(12).empty()) << "columns 11 to 13 are skipped, not made late";
    EXPECT_TRUE(Column(11).empty());
    for (int c : {0, 1, 2, 4}) {
        EXPECT_FALSE(Column(c)[0]->fallRequest) << "column " << c;
    }
    EXPECT_TRUE(Column(3)[0]->fallRequest);
}

TEST_F(CubeControllerTest, TheGoalIsReachedAndTheRoadGoesOnWithCopiesOfTheGoalColumn)
{
    WriteStage(1, CubeRoadTest::MapJson(Stage));
    ASSERT_TRUE(LoadStage(1));
    int frames = 0;
    while (!road().IsGoal() && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(road().currentPosition, 16.0f);
    EXPECT_LT(road().currentPosition, 16.0f + 3.5f * Dt + 1e-4f);
    // Columns 17 and on are copies of the goal column.
    for (int c = 17; c <= 26; ++c) {
        ASSERT_EQ(Column(c).size(), 1u) << "column " << c;
        EXPECT_EQ(Column(c)[0]->type, CubeType::Goal);
    }

    // With isGoaled the road scrolls and its cubes go on, but nothing is made.
    const size_t buckets = road().cubeActorList.size();
    const float before = road().currentPosition;
    Frames(60, true);
    EXPECT_EQ(road().cubeActorList.size(), buckets);
    EXPECT_NEAR(road().currentPosition - before, 3.5f, 1e-3f);
    EXPECT_TRUE(Column(16).empty() || Column(16)[0]->fallRequest);
}

TEST_F(CubeControllerTest, AMapWithoutAGoalKeepsThePreviousGoalPosition)
{
    WriteStage(1, CubeRoadTest::MapJson({"111111111111"}));
    ASSERT_TRUE(LoadStage(1));
    EXPECT_EQ(road().goalPosition, 0);
    EXPECT_EQ(road().ColumnCount(), 12);
    EXPECT_TRUE(road().IsGoal()) << "a new scene's goal position is 0";
}

TEST_F(CubeControllerTest, MapsThatCannotBeUsedAreReportedInsteadOfWaitingForEver)
{
    struct Case {
        int stage;
        std::string json; // empty: no file at all
        std::string problem;
    };
    const Case cases[] = {
        {7, "", "was not found"},
        {8, "{\"width\": \"wide\"}", "could not be read"},
        {9, CubeRoadTest::MapJson({"16"}, "blocks"), "has no \"cube\" layer"},
        {10, CubeRoadTest::MapJson({"16"}, "cube", "Other"), "has no \"CubeTiledSheet\" tileset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        if (!c.json.empty()) {
            WriteStage(c.stage, c.json);
        }
        failures.clear();
        EXPECT_FALSE(LoadStage(c.stage));
        const std::string reason = "Stage map [Texts/Tiled/Stage/stage" + std::to_string(c.stage) + "] " + c.problem;
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0], reason);
        EXPECT_TRUE(log.HasAt(Engine::Log::Level::Error, reason));
    }
}

TEST_F(CubeControllerTest, TheGoalLabelReadsMaxForStage129)
{
    WriteStage(5, CubeRoadTest::MapJson({"16"}));
    struct Case {
        int currentStage;
        const char* goal;
    };
    const Case cases[] = {{1, "6"}, {128, "6"}, {129, "Max"}, {130, "6"}};
    auto& info = Client::Game::Model::StageInfo::Instance();
    info.SetForwordStage(130);
    for (const Case& c : cases) {
        info.SetCurrentStage(c.currentStage);
        ASSERT_TRUE(LoadStage(5));
        EXPECT_EQ(gauge.start, "5");
        EXPECT_EQ(gauge.goal, c.goal) << "current stage " << c.currentStage;
    }
}

} // namespace

namespace {

// A long flat map with a raised part, an empty stretch and a lone low cube:
//   columns 0-19 flat at height 0; 20-29 at height 2 (three cubes high);
//   30-33 empty; 34 one cube at height 0; 35-39 at height 1; goal at 40.
std::vector<std::string> ResumeStage()
{
    std::vector<std::string> rows(3, std::string(41, '.'));
    for (int x = 0; x <= 40; ++x) {
        auto set = [&](int h) { rows[static_cast<size_t>(2 - h)][static_cast<size_t>(x)] = '1'; };
        if (x < 20 || x == 34) {
            set(0);
        } else if (x < 30) {
            set(0);
            set(1);
            set(2);
        } else if (x >= 35 && x < 40) {
            set(0);
            set(1);
        }
    }
    rows[2][40] = '6';
    return rows;
}

TEST_F(CubeControllerTest, TheResumePointIsTenColumnsBehindTheFailure)
{
    WriteStage(2, CubeRoadTest::MapJson(ResumeStage()));
    struct Case {
        const char* name;
        int failedPositionBefore;
        float currentPosition;
        int failedPosition;
        int failedHeight;
    };
    const Case cases[] = {
        // Within the first ten columns of the attempt: unchanged.
        {"early in a fresh run", 0, 9.9f, 0, 0},
        {"early after a continue", 15, 9.5f, 15, 0},
        // Column index + 9 = 25 is three high: resume there, on top.
        {"late, on high ground", 0, 26.2f, 16, 2},
        // Column index + 9 = 22 high: resume height 2.
        {"after a continue", 5, 18.0f, 13, 2},
        // Column 31 is empty: the search goes on to column 34 (a = 3).
        {"over a gap", 0, 32.7f, 25, 0},
        // Column 19 holds height 0, which still looks further: column 20 at
        // a = 1 is three high.
        {"height zero", 0, 20.0f, 11, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        road().Initialize();
        ASSERT_TRUE(LoadStage(2));
        road().failedPosition = c.failedPositionBefore;
        road().failedHeight = 0;
        road().currentPosition = c.currentPosition;
        gauge.movable = true;
        road().OnFailed();
        EXPECT_EQ(road().failedPosition, c.failedPosition);
        EXPECT_EQ(road().failedHeight, c.failedHeight);
        EXPECT_FALSE(gauge.movable) << "the bar freezes at a failure";
    }
}

TEST_F(CubeControllerTest, AContinuedRunStartsOnTheLiftedRunway)
{
    WriteStage(2, CubeRoadTest::MapJson(ResumeStage()));
    ASSERT_TRUE(LoadStage(2));
    road().currentPosition = 26.2f;
    road().OnFailed();
    ASSERT_EQ(road().failedPosition, 16);
    ASSERT_EQ(road().failedHeight, 2);

    // What the play scene does after the reward.
    road().DestroyAllCube();
    road().DestroyCubeRoad();
    ASSERT_TRUE(LoadStage(2));
    EXPECT_EQ(road().currentPosition, 0.0f);
    for (int c = 0; c <= 9; ++c) {
        const auto cubes = Column(c);
        ASSERT_EQ(cubes.size(), 1u) << "column " << c;
        EXPECT_EQ(cubes[0]->transform().localPosition, Engine::Vector3(0, 2, c)) << "lifted to the resume height";
    }
    ASSERT_EQ(Column(10).size(), 1u);
    EXPECT_EQ(Column(10)[0]->transform().localPosition.y, 0.0f) << "column 10 is map column 10 as it is";

    // From column 11 on the road shows map column c + 16: 27 is three high.
    Frames(9);
    ASSERT_EQ(Column(11).size(), 3u);
    EXPECT_EQ(Column(11)[2]->transform().localPosition, Engine::Vector3(0, 2, 11));
    EXPECT_NEAR(gauge.value, (road().currentPosition + 16.0f) / 41.0f, 1e-5f);
}

TEST_F(CubeControllerTest, ThePlainRoadBetweenStagesJoinsTheNextMap)
{
    WriteStage(1, CubeRoadTest::MapJson(Stage));
    WriteStage(2, CubeRoadTest::MapJson(Stage));
    ASSERT_TRUE(LoadStage(1));
    Frames(30);

    // The clear: map cubes go, the plain road is laid when the runner comes
    // down, and grows a column at a time.
    road().DestroyAllCube();
    road().InitCubeRoad();
    EXPECT_EQ(road().currentPosition, 0.0f);
    ASSERT_EQ(road().cubeRoadList.size(), 11u);
    EXPECT_TRUE(road().initializedRoad);
    EXPECT_EQ(gauge.resetDuration, 1.0f);
    EXPECT_FALSE(gauge.movable);
    for (int c = 0; c <= 10; ++c) {
        CubeActor* cube = road().cubeRoadList[static_cast<size_t>(c)].Get();
        EXPECT_EQ(cube->type, CubeType::None);
        EXPECT_EQ(cube->transform().localPosition, Engine::Vector3(0, 0, c));
    }
    for (int i = 0; i < 57; ++i) {
        world.Step(Dt);
        road().CreateCubeRoad();
    }
    // 3.3 columns: three new Normal cubes at 11, 12, 13; those behind z = -1
    // fall away.
    EXPECT_NEAR(road().currentPosition, 3.325f, 1e-3f);
    std::vector<float> columns;
    int falling = 0;
    for (const auto& road : road().cubeRoadList) {
        columns.push_back(road->transform().localPosition.z);
        falling += road->fallRequest ? 1 : 0;
        if (road->transform().localPosition.z > 10.0f) {
            EXPECT_EQ(road->type, CubeType::Normal);
        }
    }
    EXPECT_EQ(columns.back(), 13.0f);
    EXPECT_EQ(falling, 2) << "columns 0 and 1 stand behind z = -1";

    // The next stage: road cubes snap to whole columns with the root folded
    // in, then the new map is read without columns 0 to 10.
    road().CubeRoot().localPosition = Engine::Vector3(0, 0, -3.3f);
    road().ConnectRoadBehindStart();
    road().DestroyAllCube();
    road().Initialize();
    ASSERT_TRUE(LoadStage(2, false));
    EXPECT_EQ(road().CubeRoot().localPosition, Engine::Vector3(0.0f));
    for (int c = 0; c <= 10; ++c) {
        EXPECT_TRUE(Column(c).empty());
    }
    const CubeActor* last = road().cubeRoadList.back().Get();
    EXPECT_EQ(last->transform().localPosition.z, 13.0f - 3.0f);
    EXPECT_EQ(last->alpha, 1.0f);
    // New map columns appear from 11 on; road cubes keep falling once they
    // are behind z = -1 when the road moves onto a column, the ones left from
    // the previous stage included.
    Frames(40);
    EXPECT_FALSE(Column(11).empty());
    int fallen = 0;
    for (const auto& road : road().cubeRoadList) {
        fallen += road->fallRequest ? 1 : 0;
        if (road->transform().position().z < -2.0f) {
            EXPECT_TRUE(road->fallRequest);
        }
    }
    EXPECT_GT(fallen, 0);

    road().DestroyCubeRoad();
    EXPECT_TRUE(road().cubeRoadList.empty());
    EXPECT_FALSE(road().initializedRoad);
}

} // namespace
