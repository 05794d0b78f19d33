#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Proves a stage map clearable from the map alone, by the reach of the
// runner's jumps with margins to spare.
//
// The reach is worked out here from the runner's own numbers (jump speed 9,
// 1.7 times the gravity of 12 while jumping, the road at 3.5 units a second,
// 60 frames a second integrated as the runner does: speed first, then the
// move), not copied from anywhere. A map passes when every pillar top can be
// reached from the one before it: a step up that a single jump clears, or a
// higher one that a second jump clears; a gap that one jump or two jumps
// span; and enough flat road before each jump to land from the last one.
namespace StageReach {

constexpr float Gravity = 12.0f;
constexpr float JumpSpeed = 9.0f;
constexpr float JumpGravityScale = 1.7f;
constexpr float RoadSpeed = 3.5f;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float DoubleJumpDelay = 0.2f;

// What every obstacle keeps in reserve.
constexpr float HeightMargin = 0.5f; // units of height
constexpr float SingleGapMargin = 0.75f; // columns of road
constexpr float DoubleGapMargin = 1.5f; // two taps to time: more room

struct Reach {
    float singleRise = 0.0f; // highest point of one jump above take-off
    float singleColumns = 0.0f; // columns of road passing under one jump
    float doubleRise = 0.0f; // best second jump
    float doubleColumns = 0.0f; // longest second jump, columns
};

// One jump from flat ground, the second tap (if any) `secondFrame` frames
// after the first; returns (highest rise, frames in the air).
inline std::pair<float, int> Fly(int secondFrame)
{
    float v = JumpSpeed;
    float y = 0.0f;
    float peak = 0.0f;
    int frame = 0;
    while (true) {
        if (frame == secondFrame) {
            v = JumpSpeed;
        }
        v -= JumpGravityScale * Gravity * FrameTime;
        y += v * FrameTime;
        ++frame;
        peak = std::max(peak, y);
        if (y <= 0.0f && frame > std::max(secondFrame, 0)) {
            return {peak, frame};
        }
    }
}

inline Reach Compute()
{
    Reach reach;
    const auto [rise, frames] = Fly(-1);
    reach.singleRise = rise;
    reach.singleColumns = static_cast<float>(frames) * FrameTime * RoadSpeed;
    const int earliest = static_cast<int>(std::floor(DoubleJumpDelay / FrameTime)) + 1;
    for (int second = earliest; second < frames; ++second) {
        const auto [peak, air] = Fly(second);
        reach.doubleRise = std::max(reach.doubleRise, peak);
        reach.doubleColumns = std::max(reach.doubleColumns, static_cast<float>(air) * FrameTime * RoadSpeed);
    }
    return reach;
}

struct Verdict {
    bool clearable = true;
    std::string problem;
    int singleJumps = 0;
    int doubleJumps = 0;
    int highestRise = 0;
    int widestGap = 0;
};

// `columns[x][h]`: the tile numbers of the map, bottom-up, up to the goal.
inline Verdict Check(const std::vector<std::vector<int>>& columns, int runwayColumns)
{
    const Reach reach = Compute();
    const int maxSingleRise = static_cast<int>(std::floor(reach.singleRise - HeightMargin));
    const int maxDoubleRise = static_cast<int>(std::floor(reach.doubleRise - HeightMargin));
    const int maxSingleGap = static_cast<int>(std::floor(reach.singleColumns - SingleGapMargin));
    const int maxDoubleGap = static_cast<int>(std::floor(reach.doubleColumns - DoubleGapMargin));

    Verdict verdict;
    auto fail = [&verdict](const std::string& why) {
        if (verdict.clearable) {
            verdict.clearable = false;
            verdict.problem = why;
        }
    };
    const int width = static_cast<int>(columns.size());
    std::vector<int> top(static_cast<size_t>(width), -1);
    for (int x = 0; x < width; ++x) {
        const auto& column = columns[static_cast<size_t>(x)];
        for (int h = 0; h < static_cast<int>(column.size()); ++h) {
            if (column[static_cast<size_t>(h)] != 0) {
                top[static_cast<size_t>(x)] = h;
            }
        }
        // Solid pillars: the top describes the column completely.
        for (int h = 0; h < top[static_cast<size_t>(x)]; ++h) {
            if (column[static_cast<size_t>(h)] == 0) {
                fail("column " + std::to_string(x) + " has a hole under its top");
            }
        }
        for (int h = 0; h < top[static_cast<size_t>(x)]; ++h) {
            if (column[static_cast<size_t>(h)] != 1) {
                fail("column " + std::to_string(x) + ": only plain cubes may stand under a pillar's top");
            }
        }
    }
    if (width < runwayColumns + 2) {
        fail("too short");
        return verdict;
    }
    for (int x = 0; x < runwayColumns; ++x) {
        const int tile = columns[static_cast<size_t>(x)][0];
        if (top[static_cast<size_t>(x)] != 0 || (tile != 1 && tile != 7)) {
            fail("the runway must be flat plain cubes (column " + std::to_string(x) + ")");
        }
    }
    if (columns.back()[static_cast<size_t>(std::max(top.back(), 0))] != 6) {
        fail("the last column read must hold the goal on top");
    }

    // Moving cubes: rising floor cubes sit in a flat stretch; sinking and
    // sideways cubes crown a lone cube one high (a single jump clears it,
    // and they are in place or crossing when the column reaches the runner).
    for (int x = runwayColumns; x < width; ++x) {
        const int t = top[static_cast<size_t>(x)];
        if (t < 0) {
            continue;
        }
        const int tile = columns[static_cast<size_t>(x)][static_cast<size_t>(t)];
        const int before = top[static_cast<size_t>(x - 1)];
        const int after = x + 1 < width ? top[static_cast<size_t>(x + 1)] : t;
        if (tile == 4 && !(before >= 0 && after >= 0)) {
            fail("a rising cube next to a gap at column " + std::to_string(x));
        }
        if ((tile == 2 || tile == 3 || tile == 5) && !(before == t - 1 && after == t - 1)) {
            fail("a moving cube must crown a lone cube one high (column " + std::to_string(x) + ")");
        }
    }

    // Walk from pillar top to pillar top.
    int platformStart = 0;
    int roomNeeded = 0; // flat columns needed before the next jump
    int x = 1;
    while (x < width) {
        if (top[static_cast<size_t>(x)] == top[static_cast<size_t>(x - 1)]) {
            ++x;
            continue;
        }
        const int from = top[static_cast<size_t>(x - 1)];
        const int platformLength = x - platformStart;
        int gap = 0;
        while (x + gap < width && top[static_cast<size_t>(x + gap)] < 0) {
            ++gap;
        }
        if (x + gap >= width) {
            fail("the road ends in a gap");
            break;
        }
        const int to = top[static_cast<size_t>(x + gap)];
        const int rise = to - from;
        // A lone pillar, higher than what follows it, is passed over or
        // stepped off: the road after it must leave room to land.
        int next = x + gap;
        while (next < width && top[static_cast<size_t>(next)] == to) {
            ++next;
        }
        const bool lone = next - (x + gap) <= 2 && next < width && top[static_cast<size_t>(next)] < to
            && top[static_cast<size_t>(next)] >= 0 && rise > 0;
        const bool needsJump = gap > 0 || rise > 0;
        if (needsJump) {
            if (platformLength < 3 + roomNeeded) {
                fail("only " + std::to_string(platformLength) + " columns to land and take off before column "
                    + std::to_string(x) + " (needs " + std::to_string(3 + roomNeeded) + ")");
            }
            const bool single = (gap == 0 && rise <= maxSingleRise) || (rise <= 0 && gap <= maxSingleGap);
            const bool twice = (gap == 0 && rise <= maxDoubleRise) || (rise <= 0 && gap <= maxDoubleGap);
            if (single) {
                ++verdict.singleJumps;
                roomNeeded = lone ? 2 : (gap > 0 ? 1 : 0);
            } else if (twice) {
                ++verdict.doubleJumps;
                roomNeeded = lone ? 3 : 2;
            } else {
                fail("column " + std::to_string(x) + ": a rise of " + std::to_string(rise) + " over a gap of "
                    + std::to_string(gap) + " is beyond the reach");
            }
            verdict.highestRise = std::max(verdict.highestRise, rise);
            verdict.widestGap = std::max(verdict.widestGap, gap);
        } else if (platformLength > 2 || from < to) {
            // A step down off ground level with the road: no jump, no new
            // room needed (stepping off a lone pillar keeps what it asked).
            roomNeeded = 0;
        }
        platformStart = x + gap;
        x = x + gap + 1;
    }
    if (width - platformStart < 3) {
        fail("the goal needs three columns of flat road before it");
    }
    return verdict;
}

} // namespace StageReach
