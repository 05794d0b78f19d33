#pragma once

#include <array>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Client::Framework {

/// The four main and four diagonal screen directions, their vectors, short
/// names and turns. Screen coordinates: x to the right, y downwards, z = 0.
/// The diagonal vectors are deliberately not normalized.
class Dir final {
public:
    Dir() = delete;

    static constexpr int Up = 0;
    static constexpr int Right = 1;
    static constexpr int Down = 2;
    static constexpr int Left = 3;
    static constexpr int Num = 4;
    /// Shares its value with UpRight: "no direction" only where a main
    /// direction is expected.
    static constexpr int None = 4;
    static constexpr int UpRight = 4;
    static constexpr int RightDown = 5;
    static constexpr int DownLeft = 6;
    static constexpr int LeftUp = 7;
    static constexpr int AllRound = 8;

    static constexpr glm::vec3 UpVector{0.0f, -1.0f, 0.0f};
    static constexpr glm::vec3 RightVector{1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 DownVector{0.0f, 1.0f, 0.0f};
    static constexpr glm::vec3 LeftVector{-1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 UpRightVector{1.0f, -1.0f, 0.0f};
    static constexpr glm::vec3 RightDownVector{1.0f, 1.0f, 0.0f};
    static constexpr glm::vec3 DownLeftVector{-1.0f, 1.0f, 0.0f};
    static constexpr glm::vec3 LeftUpVector{-1.0f, -1.0f, 0.0f};

    static constexpr std::array<int, 4> Around{Up, Right, Down, Left};
    static constexpr std::array<std::string_view, 8> Dir2ShortNameList{"U", "R", "D", "L", "UR", "RD", "DL", "LU"};
    static constexpr std::array<glm::vec3, 8> Dir2VectorList{
        UpVector, RightVector, DownVector, LeftVector, UpRightVector, RightDownVector, DownLeftVector, LeftUpVector};
    /// Per direction: itself, its right turn, its left turn, its reverse.
    static constexpr std::array<std::array<int, 4>, 8> Dir2Dirs{{
        {0, 1, 3, 2},
        {1, 2, 0, 3},
        {2, 3, 1, 0},
        {3, 0, 2, 1},
        {4, 5, 7, 6},
        {5, 6, 4, 7},
        {6, 7, 5, 4},
        {7, 4, 6, 5},
    }};

    /// The table vector of `dir`; zero outside 0 to 7.
    static glm::vec3 Dir2Vector(int dir);
    /// The x and y of the table vector; zero outside 0 to 7.
    static glm::vec2 Dir2Vector2(int dir);

    /// The main direction nearest to `vec` (its x and y); exact diagonals
    /// count as horizontal. `None` for a zero vector.
    static int Vector2Dir(const glm::vec3& vec);
    /// The nearest of the eight directions in 45-degree sectors; `None` for
    /// a zero vector.
    static int Vector2Dir8(const glm::vec3& vec);

    /// True when `dest`, turned by the shortest rotation that brings `src`
    /// onto the world up axis (0, 1, 0), has x >= 0.
    static bool IsRightVector(const glm::vec3& src, const glm::vec3& dest);

    /// The `Dir2Dirs` row of `dir`. Throws std::out_of_range outside 0 to 7.
    static const std::array<int, 4>& GetDirs(int dir);

    /// The opposite direction, within the same ring (0-3 or 4-7).
    static int RevDir(int dir);
    /// The next direction clockwise, within the same ring.
    static int RightDir(int dir);
    /// The next direction anticlockwise, within the same ring.
    static int LeftDir(int dir);
};

} // namespace Client::Framework
