/*
 * Checks the stage maps from two sides: the stored files must equal a fresh run of the generator
 * byte for byte, and each map must be clearable by the reach checker's rules. ReadColumns turns a
 * map file into the bottom-up columns that the checker takes. The checker is itself tested on
 * small hand-made maps, and the difficulty test feeds it columns straight from the generator,
 * without files.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReachChecker.h"
#include "framework/data/tiled/TiledMap.h"
#include "stagegen/StageGenerator.h"
#include "tests/support/TempFolder.h"

namespace {

using StageGen::StageGenerator;

const std::filesystem::path StageFolder = std::filesystem::path(CUBERUN_RESOURCE_DIR) / "Texts/Tiled/Stage";

// Binary mode keeps the bytes as stored, which the comparison needs. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The columns as the road reads them: the "cube" layer with the
// "CubeTiledSheet" tileset, bottom-up, up to and with the goal column.
std::vector<std::vector<int>> ReadColumns(const std::string& text, std::string& error)
{
    using Client::Framework::Tiled::TiledBase;
    using Client::Framework::Tiled::TiledMap;
    // Problems are reported through `error` together with an empty result; on success `error` is
    // left as it was, so the caller must pass it in empty.
    std::unique_ptr<TiledMap> map = TiledBase::Load<TiledMap>(text);
    if (!map) {
        error = "does not read";
        return {};
    }
    const auto layer = map->layerList.find("cube");
    const auto tileset = map->tilesetList.find("CubeTiledSheet");
    if (layer == map->layerList.end() || tileset == map->tilesetList.end()) {
        error = "no cube layer or CubeTiledSheet tileset";
        return {};
    }
    if (tileset->second->firstgid != 1 || map->version != 1) {
        error = "first id and version must be 1";
        return {};
    }
    std::vector<std::vector<int>> columns;
    for (int x = 0; x < layer->second->width; ++x) {
        std::vector<int> column;
        bool goal = false;
        // Rows are numbered from the top, so reading from the last one upwards puts the ground at
        // index 0, as the checker expects.
        for (int row = layer->second->height - 1; row >= 0; --row) {
            // Turns a map-wide id into a number within this tileset, counted from 1. With the
            // first id fixed at 1 above, 6 + 1 - 1 stays 6.
            const int value = layer->second->GetSerialtileId(x, row) + 1 - tileset->second->firstgid;
            goal = goal || value == StageGenerator::Goal;
            column.push_back(value);
        }
        columns.push_back(std::move(column));
        // The column is finished before the loop ends, so the goal column is complete and last.
        // Without a goal the whole width is returned, and the checker then refuses the map for
        // lacking one on top.
        if (goal) {
            break;
        }
    }
    return columns;
}

TEST(StageMapsTest, TheCommittedMapsAreExactlyWhatTheGeneratorMakes)
{
    TestSupport::TempFolder out;
    const std::string tool = std::string(CUBERUN_BINARY_DIR) + "/tools/stagegen/stagegen";
    // The quotes keep paths with spaces in one piece. Normal output is dropped, but error messages
    // still appear.
    const std::string command = "\"" + tool + "\" \"" + out.path().string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::set<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(out.path())) {
        made.insert(entry.path().filename().string());
    }
    EXPECT_EQ(made.size(), 131u) << "130 maps and the tileset picture";
    for (const std::string& name : made) {
        SCOPED_TRACE(name);
        const std::string committed = ReadFile(StageFolder / name);
        ASSERT_FALSE(committed.empty()) << "not committed";
        // A plain true or false check, because EXPECT_EQ would print both files in full when they
        // differ.
        EXPECT_TRUE(committed == ReadFile(out.path() / name)) << "differs from a fresh run";
    }
    // And a second run makes the same bytes again.
    EXPECT_EQ(StageGenerator::Generate(77), StageGenerator::Generate(77));
}

TEST(StageMapsTest, EveryStageIsClearableWithinTheJumpReach)
{
    const StageReach::Reach reach = StageReach::Compute();
    // The reach these maps are made for (docs/jump-reach.md).
    EXPECT_NEAR(reach.singleRise, 1.91f, 0.01f);
    // One jump lasts 52 frames, and 52 / 60 * 3.5 = 3.03 columns. After the margins the checker
    // allows whole steps: a rise of 1 (1.91 - 0.5) or 3 (3.82 - 0.5), and a gap of 2 (3.03 - 0.75)
    // or 4 (6.07 - 1.5).
    EXPECT_NEAR(reach.singleColumns, 3.03f, 0.01f);
    EXPECT_NEAR(reach.doubleRise, 3.82f, 0.01f);
    EXPECT_NEAR(reach.doubleColumns, 6.07f, 0.01f);

    for (int stage = 1; stage <= StageGenerator::StageCount; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        std::string error;
        const auto columns = ReadColumns(ReadFile(StageFolder / StageGenerator::FileName(stage)), error);
        ASSERT_TRUE(error.empty()) << error;
        const StageReach::Verdict verdict = StageReach::Check(columns, StageGenerator::RunwayColumns);
        EXPECT_TRUE(verdict.clearable) << verdict.problem;
        // A completely flat map would be clearable too, so at least one jump is required.
        EXPECT_GT(verdict.singleJumps + verdict.doubleJumps, 0);
    }
}

TEST(StageMapsTest, TheCheckerRefusesWhatIsOutOfReach)
{
    // A runway, one obstacle with room around it, and the goal.
    auto map = [](const std::vector<int>& tops) {
        std::vector<std::vector<int>> columns;
        for (int x = 0; x < 12; ++x) {
            columns.push_back({1, 0, 0, 0, 0, 0, 0, 0});
        }
        // A top of -1 fills no cell and so makes a gap; a top of 2 fills three cells with plain
        // cubes.
        for (int t : tops) {
            std::vector<int> column(8, 0);
            for (int h = 0; h <= t; ++h) {
                column[static_cast<size_t>(h)] = 1;
            }
            columns.push_back(column);
        }
        // Repeats the last column six times, so that the goal has the flat road the checker asks
        // for.
        for (int i = 0; i < 6; ++i) {
            columns.push_back(columns.back());
        }
        columns.back()[static_cast<size_t>(tops.empty() ? 0 : std::max(tops.back(), 0))] = 6;
        return columns;
    };
    struct Case {
        const char* name;
        std::vector<int> tops;
        bool clearable;
    };
    // A gap with a step up is refused even when both are small, since the checker accepts a rise
    // only without a gap. Too close means two columns where three are needed. After a lone wall
    // two high, a second jump, three more are needed: the last case offers 2 of 6.
    const Case cases[] = {
        {"step up one", {0, 1, 1, 1}, true},
        {"step up three (second jump)", {0, 3, 3, 3, 3, 3}, true},
        {"step up four", {0, 4, 4, 4}, false},
        {"gap of four (second jump)", {0, -1, -1, -1, -1, 0, 0, 0, 0, 0}, true},
        {"gap of five", {0, -1, -1, -1, -1, -1, 0, 0, 0}, false},
        {"gap then a step up", {0, -1, 1, 1, 1}, false},
        {"two obstacles too close", {0, 1, 1, 2, 2, 2}, false},
        {"a wall two high, room after it", {0, 2, 0, 0, 0, 0, 0, 0}, true},
        {"a wall two high, no room after it", {0, 2, 0, 0, 1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        // The 12 must match the number of flat columns that the helper puts in front.
        const auto verdict = StageReach::Check(map(c.tops), 12);
        EXPECT_EQ(verdict.clearable, c.clearable) << c.name << ": " << verdict.problem;
    }
}

TEST(StageMapsTest, DifficultyGrowsAndEachMovingCubeComesInOnItsOwn)
{
    std::map<int, int> firstStageOfTile;
    // One entry more than there are stages, so that the stage number is the index; entry 0 stays
    // unused.
    std::vector<int> asks(StageGenerator::StageCount + 1, 0);
    std::vector<int> lengths(StageGenerator::StageCount + 1, 0);
    for (int stage = 1; stage <= StageGenerator::StageCount; ++stage) {
        const auto columns = StageGenerator::Build(stage);
        lengths[static_cast<size_t>(stage)] = static_cast<int>(columns.size());
        for (const auto& column : columns) {
            for (int tile : column) {
                // emplace leaves an existing entry alone, and stages are visited in rising order,
                // so the lowest stage with the tile is kept.
                firstStageOfTile.emplace(tile, stage);
            }
        }
        const auto verdict = StageReach::Check(columns, StageGenerator::RunwayColumns);
        // A second jump weighs three times a single one: four single and two double jumps give 4 +
        // 3 * 2 = 10.
        asks[static_cast<size_t>(stage)] = verdict.singleJumps + 3 * verdict.doubleJumps;
        if (stage == 1) {
            EXPECT_EQ(verdict.doubleJumps, 0) << "the first stage needs no second jump";
            EXPECT_LE(verdict.singleJumps, 4);
        }
        if (stage < StageGenerator::WallStage) {
            EXPECT_EQ(verdict.doubleJumps, 0) << "stage " << stage;
        }
    }
    // Looking up a tile that never appeared adds a 0, which is no stage number, so an absent
    // moving cube shows up as a mismatch.
    EXPECT_EQ(firstStageOfTile[StageGenerator::Down], StageGenerator::DownStage);
    EXPECT_EQ(firstStageOfTile[StageGenerator::Up], StageGenerator::UpStage);
    EXPECT_EQ(firstStageOfTile[StageGenerator::Left], StageGenerator::LeftStage);
    EXPECT_EQ(firstStageOfTile[StageGenerator::Right], StageGenerator::RightStage);

    // Each decade of stages asks more of the player than the one before.
    auto decade = [&asks](int first) {
        int sum = 0;
        for (int s = first; s < first + 10; ++s) {
            sum += asks[static_cast<size_t>(s)];
        }
        return sum;
    };
    for (int first = 11; first + 10 <= StageGenerator::StageCount; first += 10) {
        EXPECT_GT(decade(first), decade(first - 10)) << "stages " << first << " to " << first + 9;
    }
    // Compares just the two ends; the lengths in between are free to go up and down.
    EXPECT_LT(lengths[1], lengths[130]);
}

} // namespace
