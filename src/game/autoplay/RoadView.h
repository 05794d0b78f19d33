#pragma once

#include <vector>

namespace Client::Game {

class CubeController;

/// What the bot can see of the road: for each road column, the heights of
/// its solid cubes. Columns already on the road are read from the live cubes
/// (moving cubes collide at their place from the moment they appear); the
/// columns further ahead from the stage map, as the road will create them.
class RoadView final {
public:
    /// Reads the road as it is now.
    static RoadView Capture(const CubeController& road);

    /// Cube centre heights of road column `column` (empty: a gap).
    const std::vector<int>& Heights(int column) const;
    float currentPosition = 0.0f;

    /// A road of given columns (tests, and the planner's own checks).
    std::vector<std::vector<int>> columns;
    int firstColumn = 0;

private:
    std::vector<int> empty;
};

} // namespace Client::Game
