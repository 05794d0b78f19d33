#pragma once

#include <cstdint>

namespace Client::Game {

// The value of a stage map cell, and the kind of a road cube.
enum class CubeType : std::int32_t {
    None = 0, // an empty cell; also the plain road laid between stages
    Normal = 1,
    Left = 2,
    Right = 3,
    Down = 4,
    Up = 5,
    Goal = 6,
    Start = 7,
};

} // namespace Client::Game
