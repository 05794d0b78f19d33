/*
 * Makes one sample per call from a phase kept in [0, 1) that grows by hz / rate, so a changed
 * frequency bends the wave instead of making it jump.
 */
#include "assetgen/sound/Oscillator.h"

#include <cmath>
#include <numbers>

namespace Tools::AssetGen {

Oscillator::Oscillator(Shape waveShape, int sampleRate, double startPhase)
    : shape(waveShape)
    , rate(sampleRate)
    , phase(startPhase - std::floor(startPhase))
{
}

// Correction for a jump of height 2 at phase 0, applied within one step dt of it. It climbs from 0
// to 1 just before the wrap and from -1 to 0 just after, spreading the jump over two samples.
double Oscillator::_PolyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float Oscillator::Next(double hz, double duty)
{
    const double dt = hz / rate;
    double value = 0.0;
    switch (shape) {
    case Shape::Sine:
        value = std::sin(2.0 * std::numbers::pi * phase);
        break;
    case Shape::Saw:
        value = 2.0 * phase - 1.0 - _PolyBlep(phase, dt);
        break;
    case Shape::Square:
    case Shape::Triangle: {
        double square = phase < duty ? 1.0 : -1.0;
        square += _PolyBlep(phase, dt);
        double falling = phase - duty;
        // Phase measured from the falling edge, wrapped: with duty 0.25, phase 0.1 becomes 0.85.
        falling -= std::floor(falling);
        square -= _PolyBlep(falling, dt);
        if (shape == Shape::Square) {
            value = square;
        } else {
            // A leaky integral of the band-limited square is a clean triangle.
            triangleState = dt * 4.0 * square + (1.0 - dt * 0.05) * triangleState;
            value = triangleState;
        }
        break;
    }
    }
    phase += dt;
    phase -= std::floor(phase);
    return static_cast<float>(value);
}

} // namespace Tools::AssetGen
