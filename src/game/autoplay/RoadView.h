#pragma once

#include <cstdint>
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
        /// There now, at its place, and staying there.
        bool Resting() const;
    };

    /// One road column. Most cubes stand still at their place: those are a
    /// set of heights, so the planner's many looks at a column cost a few
    /// bit operations; the rest keep their motion.
    struct Column {
        /// Bit h set: a cube rests at height h.
        std::uint64_t resting = 0;
        /// Cubes still moving to their place, or not made yet.
        std::vector<Cube> changing;
    };

    static constexpr float CubeSpeed = 3.5f;
    /// Resting cubes above this height are kept as changing ones.
    static constexpr int MaxRestingHeight = 63;

    /// Reads the road as it is now.
    static RoadView Capture(const CubeController& road);
    /// The same into this view, keeping its storage (the bot reads the road
    /// every frame).
    void Refresh(const CubeController& road);

    /// Road column `column` (empty: a gap, or out of sight).
    const Column& ColumnAt(int column) const;
    /// Adds a cube (tests, and the capture itself).
    void Add(const Cube& cube);

    /// Columns read beyond the road's position (the bot reads only as far
    /// as its planner can look).
    int columnsAhead = 30;

    float currentPosition = 0.0f;
    int firstColumn = 0;
    std::vector<Column> columns;

private:
    void _Clear(int first, int count);

    Column empty;
    /// Per column of the capture: the road has made it already.
    std::vector<char> made;
};

} // namespace Client::Game
