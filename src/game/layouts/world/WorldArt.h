#pragma once

#include <string>

namespace Client::Game {

// Where the run's generated art lives and how its pictures are laid out.
// The art generator paints to these numbers and the world builders map
// meshes with them, so both read them from here. Plain numbers only: the
// generator does not link the engine.
//
// Cube design n (1..CubeDesignCount): the sheet "Textures/CubeItem/cube{n}",
// 384 x 128, three 128 x 128 cells left to right: the top face, the side
// face and the design's icon for the collection screen, named "top", "side"
// and "cube4" in its atlas.
// Background n (1..BackgroundCount): "Textures/BgItem/bg{n}", a 288 x 512
// portrait picture, one sprite named "bg{n}".
// The runner: "Textures/Runner/runner" and, for systems not in English,
// "Textures/Runner/runner_another": 256 x 128, a grid of 32 x 32 cells, one
// row per body part (head, body, arm, leg; both arms and both legs share
// their row), one column per box face in the order +x, -x, +y, -y, +z, -z.
// The runner looks along +z, so +z is its front and -z its back.
class WorldArt final {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    enum class Part { Head = 0, Body = 1, Arm = 2, Leg = 3 };

    static constexpr int CubeDesignCount = 10;
    static constexpr int BackgroundCount = 10;

    static constexpr int CubeSheetWidth = 384;
    static constexpr int CubeSheetHeight = 128;
    static constexpr Cell CubeTopCell{0, 0, 128, 128};
    static constexpr Cell CubeSideCell{128, 0, 128, 128};
    static constexpr Cell CubeIconCell{256, 0, 128, 128};

    static constexpr int BackgroundWidth = 288;
    static constexpr int BackgroundHeight = 512;

    static constexpr int RunnerWidth = 256;
    static constexpr int RunnerHeight = 128;
    static constexpr int RunnerCellSize = 32;
    static constexpr int PartCount = 4;
    static constexpr int FaceCount = 6;

    // The cell of a body part's face (face in the order above).
    static constexpr Cell RunnerCell(Part part, int face)
    {
        return {face * RunnerCellSize, static_cast<int>(part) * RunnerCellSize, RunnerCellSize, RunnerCellSize};
    }

    static std::string CubeSheetPath(int design) { return "Textures/CubeItem/cube" + std::to_string(design); }
    static std::string BackgroundPath(int background) { return "Textures/BgItem/bg" + std::to_string(background); }
    static constexpr const char* RunnerTexturePath = "Textures/Runner/runner";
    static constexpr const char* RunnerAnotherTexturePath = "Textures/Runner/runner_another";
};

} // namespace Client::Game
