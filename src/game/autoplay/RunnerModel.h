#pragma once

#include "game/autoplay/RoadView.h"

namespace Client::Game {

/// A frame-accurate model of the runner on a road that scrolls towards it,
/// integrated the way the runner's states integrate (speed first, then the
/// move), so the bot can try a plan before it taps.
///
/// It is deliberately strict: touching the side or the underside of any
/// cube counts as a failure, so a plan it accepts leaves a margin.
struct RunnerModel {
    enum class Mode { Run, Jump, DoubleJump, Landing };

    // The runner's constants (taken from the live runner by the bot).
    float gravity = 12.0f;
    float jumpSpeed = 9.0f;
    float jumpGravityScale = 1.7f;
    float doubleJumpDelay = 0.2f;
    float landingSeconds = 0.25f;
    float roadSpeed = 3.5f;
    float radius = 0.4f;
    float height = 2.0f;

    // The runner's state.
    Mode mode = Mode::Run;
    float y = 0.0f;
    float vy = 0.0f;
    float timer = 0.0f;
    bool grounded = true;
    float roadPosition = 0.0f;

    /// One frame: the runner's step with the touch as given, then the road's.
    /// False when the frame ends in a failure (a fall or a collision).
    bool Step(const RoadView& road, float dt, bool touchHeld, bool touchBegan);

    /// Whether a touch in this frame would start a jump or the second jump.
    bool CanTap(float dt) const;

private:
    float _Support(const RoadView& road, float atY) const;
    bool _Blocked(const RoadView& road, float atY) const;
    void _Move(const RoadView& road, float dt);
};

} // namespace Client::Game
