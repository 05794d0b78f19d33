#pragma once

namespace Engine {

/// The game clock of the current world.
///
/// Everything in the game reads its time here (or from the frame time it is
/// handed), never from the wall clock, so a fixed-step run replays exactly.
class Time final {
public:
    /// Scaled time of the current frame, in seconds.
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Scaled time since the world started.
    static float time();
    static float unscaledTime();
    /// Real time since the world started (also advances in fixed-step runs by
    /// the fixed step, so those stay deterministic).
    static float realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace Engine
