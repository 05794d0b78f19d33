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
} // namespace

float RunnerModel::_Support(const RoadView& road, float atY) const
{
    float best = NoSupport;
    const int from = static_cast<int>(std::floor(roadPosition - 0.5f - radius));
    const int to = static_cast<int>(std::ceil(roadPosition + 0.5f + radius));
    for (int column = from; column <= to; ++column) {
        if (std::abs(static_cast<float>(column) - roadPosition) >= 0.5f + radius) {
            continue;
        }
        for (int h : road.Heights(column)) {
            const float top = static_cast<float>(h) + 0.5f;
            if (top <= atY + StandTolerance && top > best) {
                best = top;
            }
        }
    }
    return best;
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
        for (int h : road.Heights(column)) {
            const float top = static_cast<float>(h) + 0.5f;
            const float bottom = static_cast<float>(h) - 0.5f;
            if (top > atY + 0.02f && bottom < atY + height) {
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
        const float support = _Support(road, y);
        if (next <= support) {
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
    if (y < -1.0f) {
        return false; // below every road top: nothing can bring it back
    }
    return !_Blocked(road, y);
}

} // namespace Client::Game
