/*
 * Filters a signal one sample at a time. SetFrequency turns the cut-off into coefficients, and
 * Process applies them to the last two inputs and outputs it remembers.
 */
#include "assetgen/sound/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tools::AssetGen {

Biquad::Biquad(Kind filterKind, int sampleRate, double hz, double quality)
    : kind(filterKind)
    , rate(sampleRate)
    , q(quality)
{
    SetFrequency(hz);
}

// Leaves the remembered samples alone, so a sweep goes on from the running signal instead of
// restarting.
void Biquad::SetFrequency(double hz)
{
    // Keeps the frequency above zero and below half the sample rate; at 44100 Hz the ceiling is
    // 19845 Hz.
    const double f = std::clamp(hz, 10.0, rate * 0.45);
    const double w = 2.0 * std::numbers::pi * f / rate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    switch (kind) {
    case Kind::LowPass:
        b0 = (1.0 - cosw) / 2.0;
        b1 = 1.0 - cosw;
        b2 = b0;
        break;
    case Kind::HighPass:
        b0 = (1.0 + cosw) / 2.0;
        b1 = -(1.0 + cosw);
        b2 = b0;
        break;
    case Kind::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares Process the division on every sample.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cosw / a0;
    a2 = (1.0 - alpha) / a0;
}

float Biquad::Process(float in)
{
    const double out = b0 * in + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = in;
    y2 = y1;
    y1 = out;
    return static_cast<float>(out);
}

} // namespace Tools::AssetGen
