#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace StageGen {

// The stage maps of the run, made from the stage number alone: the same
// number always gives the same bytes.
//
// A map is a list of columns. Every column is a solid pillar of cubes from
// the bottom row up to its top (or empty: a gap); the runner has to get
// from one pillar top to the next. What a stage asks of the runner grows
// with its number: gentle single jumps first, then gaps, lone cubes, walls
// that need a second jump, higher steps, and the moving cubes one kind at a
// time (docs/jump-reach.md gives the reach every obstacle is sized from).
class StageGenerator final {
public:
    // Tile numbers of the "CubeTiledSheet" tileset (first id 1).
    enum Tile : int { Empty = 0, Normal = 1, Left = 2, Right = 3, Down = 4, Up = 5, Goal = 6, Start = 7 };

    static constexpr int StageCount = 130;
    static constexpr int Rows = 8;
    // Columns 0 to 11 are the start runway: flat, plain cubes only, so that
    // the first eleven columns built at once (and the lifted runway of a
    // continued run) hold nothing that moves.
    static constexpr int RunwayColumns = 12;

    // The first stage that uses each kind of obstacle.
    static constexpr int GapStage = 1;
    static constexpr int StepStage = 1;
    static constexpr int BlockStage = 3;
    static constexpr int WideGapStage = 6;
    static constexpr int WallStage = 10;
    static constexpr int HighStepStage = 15;
    static constexpr int DownStage = 20;
    static constexpr int UpStage = 30;
    static constexpr int LeftStage = 40;
    static constexpr int RightStage = 50;
    static constexpr int LongGapStage = 60;
    static constexpr int TallStage = 75;
    static constexpr int LongestGapStage = 90;

    // Columns bottom-up: column[x][h] is the tile at height h.
    using Columns = std::vector<std::vector<int>>;

    static Columns Build(int stage);
    // The map in the editor's JSON format: one "cube" tile layer and the
    // embedded "CubeTiledSheet" tileset.
    static std::string ToJson(const Columns& columns);
    static std::string Generate(int stage) { return ToJson(Build(stage)); }
    static std::string FileName(int stage) { return "stage" + std::to_string(stage) + ".json"; }
};

} // namespace StageGen
