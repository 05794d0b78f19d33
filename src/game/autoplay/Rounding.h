#pragma once

namespace Client::Game {

/// Rounds half away from zero, as std::lround does, without the library
/// call: the planner rounds on every step it tries. Exact for the road's
/// and the runner's magnitudes (well inside the int range).
inline int RoundHalfAway(float v)
{
    int n = static_cast<int>(v);
    const float rest = v - static_cast<float>(n);
    if (rest >= 0.5f) {
        n += 1;
    } else if (rest <= -0.5f) {
        n -= 1;
    }
    return n;
}

} // namespace Client::Game
