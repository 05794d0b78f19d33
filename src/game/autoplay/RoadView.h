#pragma once

#include <vector>

namespace Client::Game {

class CubeController;

/// What the bot can see of the road: every cube near and ahead of the
/// runner, with where it will be in the next seconds. Cubes already on the
/// road are read as they are (moving ones with their current offset);
/// columns further ahead come from the stage map, appearing when the road
/// will create them and moving in as moving cubes do.
class RoadView final {
public:
    /// One cube: its road column and height, and its motion.
    struct Cube {
        int column = 0;
        int height = 0;
        /// Offset of the visible (and colliding) cube from its place, now.
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        /// Its motion per second (zero for a cube at rest).
        float velocityX = 0.0f;
        float velocityY = 0.0f;
        /// Rising or sinking cubes stop at their place; sideways ones never.
        bool stopsAtPlace = false;
        /// Seconds from now until the road creates it (0: it is there).
        float appearsIn = 0.0f;

        /// Where it is `seconds` from now; false while it is not there yet.
        bool At(float seconds, float& x, float& y) const;
    };

    static constexpr float CubeSpeed = 3.5f;

    /// Reads the road as it is now.
    static RoadView Capture(const CubeController& road);

    /// The cubes of road column `column` (empty: a gap).
    const std::vector<Cube>& Cubes(int column) const;
    /// Adds a cube (tests, and the capture itself).
    void Add(const Cube& cube);

    float currentPosition = 0.0f;
    int firstColumn = 0;
    std::vector<std::vector<Cube>> columns;

private:
    std::vector<Cube> empty;
};

} // namespace Client::Game
