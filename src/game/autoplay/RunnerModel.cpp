#include "game/autoplay/RunnerModel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/autoplay/Rounding.h"

namespace Client::Game {

namespace {
constexpr float NoSupport = -std::numeric_limits<float>::infinity();
// How far above a cube top the feet may be and still stand on it.
constexpr float StandTolerance = 0.1f;
// Extra room the model keeps from the sides of cubes.
constexpr float SideMargin = 0.08f;
// A landing must put the capsule's middle this far inside a cube top: on an
// edge the rounded bottom is shoved off sideways, and the runner never walks
// back.
constexpr float EdgeMargin = 0.03f;
// How far the capsule's middle may stand past the edge of a cube top. The
// cubes' collision edges are rounded and the runner stands a skin above the
// top, so a little further (from about 0.02 at the widest gap the runner
// stands with) its rounded bottom loses the ground and rolls off the edge.
constexpr float StandOverhang = 0.02f;
// A column counts as fallen this much early: the road rounds its position
// half to even, and the sum of its steps drifts from the model's.
constexpr float FallRounding = 1e-3f;

/// The whole heights h (0 to the highest resting one) with `h + offset`
/// below `limit` (or at it, when `inclusive`), as a bit set. The test is the
/// one the cubes' own floats would pass, so a set bit means exactly that.
std::uint64_t _Heights(float limit, float offset, bool inclusive)
{
    constexpr int Count = RoadView::MaxRestingHeight + 1;
    const auto in = [&](int h) {
        const float v = static_cast<float>(h) + offset;
        return inclusive ? v <= limit : v < limit;
    };
    const float guess = limit - offset;
    int n = guess > 0.0f ? (guess < static_cast<float>(Count) ? static_cast<int>(guess) : Count) : 0;
    while (n < Count && in(n)) {
        n += 1;
    }
    while (n > 0 && !in(n - 1)) {
        n -= 1;
    }
    return n >= Count ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

int _Highest(std::uint64_t heights)
{
    return 63 - std::countl_zero(heights);
}
} // namespace

float RunnerModel::_Support(const RoadView& road, float atY, bool* centred) const
{
    float best = NoSupport;
    const float reach = 0.5f + radius;
    const float limit = atY + StandTolerance;
    const std::uint64_t standable = _Heights(limit, 0.5f, true);
    const bool restingUnder = std::abs(x) < reach;
    const int from = static_cast<int>(std::floor(roadPosition - reach));
    const int to = static_cast<int>(std::ceil(roadPosition + reach));
    for (int c = from; c <= to; ++c) {
        if (std::abs(static_cast<float>(c) - roadPosition) >= reach) {
            continue;
        }
        const RoadView::Column& column = road.ColumnAt(c);
        const bool fallen = _Fallen(c);
        if (const std::uint64_t under = column.resting & standable; under != 0 && restingUnder && !fallen) {
            const float top = static_cast<float>(_Highest(under)) + 0.5f;
            best = std::max(best, top);
        }
        for (const RoadView::Cube& cube : column.changing) {
            float cx = 0.0f;
            float y = 0.0f;
            if ((fallen && cube.velocityX == 0.0f) || !cube.At(elapsed, cx, y) || std::abs(cx - x) >= reach) {
                continue;
            }
            const float top = y + 0.5f;
            if (top <= limit && top > best) {
                best = top;
            }
        }
    }
    if (centred) {
        // The middle of the capsule must be well inside cube tops of that
        // height: both ends of a short stretch around it stand on one.
        *centred = best > NoSupport && _TopAt(road, roadPosition - EdgeMargin, best)
            && _TopAt(road, roadPosition + EdgeMargin, best);
    }
    return best;
}

bool RunnerModel::_TopAt(const RoadView& road, float at, float top) const
{
    const int c = RoundHalfAway(at);
    const RoadView::Column& column = road.ColumnAt(c);
    const bool fallen = _Fallen(c);
    if (std::abs(x) <= 0.5f - EdgeMargin && !fallen) {
        // Only the nearest whole height can be within a twentieth of `top`.
        const int h = RoundHalfAway(top - 0.5f);
        if (h >= 0 && h <= RoadView::MaxRestingHeight && (column.resting >> h & 1) != 0
            && std::abs(static_cast<float>(h) + 0.5f - top) < 0.05f) {
            return true;
        }
    }
    for (const RoadView::Cube& cube : column.changing) {
        float cx = 0.0f;
        float y = 0.0f;
        if (!(fallen && cube.velocityX == 0.0f) && cube.At(elapsed, cx, y) && std::abs(cx - x) <= 0.5f - EdgeMargin
            && std::abs(y + 0.5f - top) < 0.05f) {
            return true;
        }
    }
    return false;
}

bool RunnerModel::_Blocked(const RoadView& road, float atY) const
{
    const float reach = Reach();
    const float low = atY + 0.02f;
    const float high = atY + height;
    // Heights of cubes reaching above `low` and below `high`.
    const std::uint64_t overlapping = _Heights(high, -0.5f, false) & ~_Heights(low, 0.5f, true);
    const bool restingBeside = std::abs(x) < reach;
    const int from = static_cast<int>(std::floor(roadPosition - reach));
    const int to = static_cast<int>(std::ceil(roadPosition + reach));
    for (int c = from; c <= to; ++c) {
        if (std::abs(static_cast<float>(c) - roadPosition) >= reach) {
            continue;
        }
        const RoadView::Column& column = road.ColumnAt(c);
        const bool fallen = _Fallen(c);
        if (restingBeside && !fallen && (column.resting & overlapping) != 0) {
            return true;
        }
        for (const RoadView::Cube& cube : column.changing) {
            float cx = 0.0f;
            float y = 0.0f;
            if ((fallen && cube.velocityX == 0.0f) || !cube.At(elapsed, cx, y) || std::abs(cx - x) >= reach) {
                continue;
            }
            if (y + 0.5f > low && y - 0.5f < high) {
                return true;
            }
        }
    }
    return false;
}

void RunnerModel::_Move(const RoadView& road, float dt)
{
    const float next = y + vy * dt;
    if (vy <= 0.0f) {
        bool centred = false;
        const float support = _Support(road, y, &centred);
        if (next <= support) {
            // Already standing there is fine; coming down onto an edge is not.
            if (!centred && !(grounded && std::abs(y - support) < 0.01f)) {
                edgeHit = true;
            }
            y = support;
            grounded = true;
            return;
        }
    }
    y = next;
    grounded = false;
}

bool RunnerModel::_Fallen(int c) const
{
    // The road drops a column in the frame its own position gets half a
    // column past it, however far the runner has been nudged along; the
    // runner's next move already finds the column going.
    return roadPosition - z >= static_cast<float>(c) + 0.5f - FallRounding;
}

float RunnerModel::Reach() const
{
    return 0.5f + radius + SideMargin;
}

bool RunnerModel::CanTap(float dt) const
{
    switch (mode) {
    case Mode::Run:
        return grounded;
    case Mode::Jump:
        return timer + dt > doubleJumpDelay;
    case Mode::DoubleJump:
    case Mode::Landing:
        return false;
    }
    return false;
}

bool RunnerModel::Step(const RoadView& road, float dt, bool touchHeld, bool touchBegan)
{
    switch (mode) {
    case Mode::Run:
        if (grounded) {
            vy = 0.0f;
            // Standing still: the ground may scroll away under the feet.
            const float support = _Support(road, y);
            grounded = support >= y - 0.05f;
            if (!grounded) {
                vy = 0.0f;
            } else if (!_TopAt(road, roadPosition - StandOverhang, support)
                && !_TopAt(road, roadPosition + StandOverhang, support)) {
                // Past the edge the rounded bottom no longer reaches the top
                // and rolls off it, shoved along the road: where it ends up
                // is not worth predicting.
                edgeHit = true;
            }
        } else {
            vy -= gravity * dt;
            _Move(road, dt);
        }
        if (grounded && touchHeld) {
            mode = Mode::Jump;
            vy = jumpSpeed;
            timer = 0.0f;
        }
        break;
    case Mode::Jump:
        vy -= jumpGravityScale * gravity * dt;
        _Move(road, dt);
        timer += dt;
        if (grounded) {
            mode = Mode::Run;
        } else if (timer > doubleJumpDelay && touchBegan && touchHeld) {
            mode = Mode::DoubleJump;
            vy = jumpSpeed;
        }
        break;
    case Mode::DoubleJump:
        if (grounded) {
            mode = Mode::Landing;
            timer = 0.0f;
            break;
        }
        vy -= jumpGravityScale * gravity * dt;
        _Move(road, dt);
        break;
    case Mode::Landing:
        vy -= gravity * dt;
        _Move(road, dt);
        timer += dt;
        if (timer >= landingSeconds) {
            mode = Mode::Run;
        }
        break;
    }
    roadPosition += roadSpeed * dt;
    elapsed += dt;
    if (edgeHit) {
        failure = "edge";
        return false;
    }
    if (y < -1.0f) {
        failure = "fell";
        return false; // below every road top: nothing can bring it back
    }
    if (_Blocked(road, y)) {
        failure = "blocked";
        return false;
    }
    return true;
}

} // namespace Client::Game
