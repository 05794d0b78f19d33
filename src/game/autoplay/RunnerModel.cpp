#include "game/autoplay/RunnerModel.h"

#include <cmath>
#include <limits>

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
} // namespace

float RunnerModel::_Support(const RoadView& road, float atY, bool* centred) const
{
    float best = NoSupport;
    const int from = static_cast<int>(std::floor(roadPosition - 0.5f - radius));
    const int to = static_cast<int>(std::ceil(roadPosition + 0.5f + radius));
    for (int column = from; column <= to; ++column) {
        if (std::abs(static_cast<float>(column) - roadPosition) >= 0.5f + radius) {
            continue;
        }
        for (const RoadView::Cube& cube : road.Cubes(column)) {
            float cx = 0.0f;
            float y = 0.0f;
            if (!cube.At(elapsed, cx, y) || std::abs(cx - x) >= 0.5f + radius) {
                continue;
            }
            const float top = y + 0.5f;
            if (top <= atY + StandTolerance && top > best) {
                best = top;
            }
        }
    }
    if (centred) {
        // The middle of the capsule must be well inside cube tops of that
        // height: both ends of a short stretch around it stand on one.
        *centred = best > NoSupport && _TopAt(road, roadPosition - EdgeMargin, best) &&
            _TopAt(road, roadPosition + EdgeMargin, best);
    }
    return best;
}

bool RunnerModel::_TopAt(const RoadView& road, float at, float top) const
{
    const int column = static_cast<int>(std::lround(at));
    for (const RoadView::Cube& cube : road.Cubes(column)) {
        float cx = 0.0f;
        float y = 0.0f;
        if (cube.At(elapsed, cx, y) && std::abs(cx - x) <= 0.5f - EdgeMargin && std::abs(y + 0.5f - top) < 0.05f) {
            return true;
        }
    }
    return false;
}

bool RunnerModel::_Blocked(const RoadView& road, float atY) const
{
    const float reach = 0.5f + radius + SideMargin;
    const int from = static_cast<int>(std::floor(roadPosition - reach));
    const int to = static_cast<int>(std::ceil(roadPosition + reach));
    for (int column = from; column <= to; ++column) {
        if (std::abs(static_cast<float>(column) - roadPosition) >= reach) {
            continue;
        }
        for (const RoadView::Cube& cube : road.Cubes(column)) {
            float cx = 0.0f;
            float y = 0.0f;
            if (!cube.At(elapsed, cx, y) || std::abs(cx - x) >= reach) {
                continue;
            }
            if (y + 0.5f > atY + 0.02f && y - 0.5f < atY + height) {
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

bool RunnerModel::CanTap(float dt) const
{
    switch (mode) {
    case Mode::Run: return grounded;
    case Mode::Jump: return timer + dt > doubleJumpDelay;
    case Mode::DoubleJump:
    case Mode::Landing: return false;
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
            grounded = _Support(road, y) >= y - 0.05f;
            if (!grounded) {
                vy = 0.0f;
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
