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
    /// The road's position relative to the runner: the road's own position
    /// plus the runner's z (a runner nudged back meets everything later).
    float roadPosition = 0.0f;
    /// Seconds since the road was captured (moving cubes move on).
    float elapsed = 0.0f;
    /// The runner's sideways place: cubes sliding across the road may have
    /// nudged it off the middle.
    float x = 0.0f;
    /// The runner's place along the road: the road drops each column once
    /// its own position passes the column's back edge, wherever the runner
    /// stands, so a runner off its place meets the fall sooner or later.
    float z = 0.0f;

    /// One frame: the runner's step with the touch as given, then the road's.
    /// False when the frame ends in a failure (a fall or a collision).
    bool Step(const RoadView& road, float dt, bool touchHeld, bool touchBegan);

    /// Whether a touch in this frame would start a jump or the second jump.
    bool CanTap(float dt) const;

    /// How far from the runner (in road columns) a column's middle may be
    /// and the column still hold it up or stand in its way.
    float Reach() const;

private:
    /// The highest cube top at or just below `atY` under the capsule;
    /// `centred` tells whether a cube at that top lies under the capsule's
    /// middle (landing on a mere edge would push the runner off it).
    float _Support(const RoadView& road, float atY, bool* centred = nullptr) const;
    bool _Blocked(const RoadView& road, float atY) const;
    /// Whether the road at `at` has a cube whose top is `top`.
    bool _TopAt(const RoadView& road, float at, float top) const;
    void _Move(const RoadView& road, float dt);
    /// Whether column `c`'s cubes that stay in their column (all but the
    /// sideways ones) have fallen away by now.
    bool _Fallen(int c) const;
    bool edgeHit = false;

public:
    /// Why the last failing step failed ("fell", "blocked", "edge").
    const char* failure = "";
};

} // namespace Client::Game
