/*
 * Times turning a stage map's JSON text into TiledData and fetching one layer's ids, next to a
 * bare JSON parse of the same text. Both benchmarks build their text with the same generator
 * before the loop starts, so the gap between the two figures is what the map classes add. The
 * benchmark argument sets the column count: 130 columns by 18 rows make 2340 cells.
 */
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "framework/data/tiled/TiledData.h"
#include "framework/data/tiled/TiledLog.h"

namespace {

// A stage-sized map: a "cube" layer of 130 columns by 18 rows with a road
// of cubes, gaps and blocks, and one tileset.
std::string StageMap(int columns)
{
    constexpr int Rows = 18;
    nlohmann::json data = nlohmann::json::array();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int tile = 0;
            // Rows 15 to 17 are the road. Columns 5, 22, 39 and so on are gaps through all three
            // rows; elsewhere the id cycles through 1 to 3, as in column 7, row 15: 1 + 22 % 3 =
            // 2.
            if (row >= Rows - 3) {
                tile = column % 17 == 5 ? 0 : 1 + (column + row) % 3;
            } else if (row == Rows - 4 && column % 23 == 11) {
                // Row 14, just above the road: with 130 columns the blocks stand at 11, 34, 57,
                // 80, 103 and 126, none of them over a gap.
                tile = 7;
            }
            data.push_back(tile);
        }
    }
    // A braced list of string-led pairs becomes a JSON object; the extra brace level around
    // properties, layers and tilesets makes each a one-element array. The goal is 127 for 130
    // columns.
    const nlohmann::json map = {{"height", Rows}, {"width", columns}, {"infinite", false},
        {"orientation", "orthogonal"}, {"renderorder", "right-down"}, {"tiledversion", "1.0.3"}, {"tileheight", 58},
        {"tilewidth", 58}, {"type", "map"}, {"version", 1}, {"nextobjectid", 1},
        {"properties", {{{"name", "bgm"}, {"type", "string"}, {"value", "548"}}}},
        {"layers",
            {{{"data", data}, {"height", Rows}, {"width", columns}, {"id", 1}, {"name", "cube"}, {"opacity", 1},
                {"type", "tilelayer"}, {"visible", true}, {"x", 0}, {"y", 0},
                {"properties", {{{"name", "goal"}, {"type", "int"}, {"value", columns - 3}}}}}}},
        {"tilesets",
            {{{"columns", 8}, {"firstgid", 1}, {"image", "CubeTiledSheet.png"}, {"imageheight", 464},
                {"imagewidth", 464}, {"margin", 0}, {"name", "CubeTiledSheet"}, {"spacing", 0}, {"tilecount", 64},
                {"tileheight", 58}, {"tilewidth", 58}}}}};
    return map.dump();
}

// Baseline: the JSON parse alone.
void BM_StageMapJsonBaseline(benchmark::State& state)
{
    const std::string text = StageMap(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}
BENCHMARK(BM_StageMapJsonBaseline)->Arg(130)->Unit(benchmark::kMicrosecond);

void BM_StageMapParse(benchmark::State& state)
{
    // A release build writes no debug dump of the layers.
    Client::Framework::Tiled::TiledLog::SetDebugEnabled(false);
    // The empty sink discards messages, so log output adds nothing to the timing.
    Client::Framework::Tiled::TiledLog::SetSink([](Client::Framework::Tiled::TiledLog::Level, const std::string&) {});
    const std::string text = StageMap(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new map per iteration keeps loads independent; its destruction is timed too.
        Client::Framework::Tiled::TiledData map;
        if (!map.LoadFromTextAsset(text)) {
            state.SkipWithError("the map did not parse");
            break;
        }
        benchmark::DoNotOptimize(map.GetIdList("cube"));
    }
}
BENCHMARK(BM_StageMapParse)->Arg(130)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
