#pragma once

namespace Tools::AssetGen {

/// A two-pole filter (the usual cookbook low, high and band pass). The cut-off
/// can be moved while running for sweeps.
class Biquad final {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, int sampleRate, double hz, double q = 0.707);

    void SetFrequency(double hz);
    float Process(float in);

private:
    Kind kind = Kind::LowPass;
    int rate = 44100;
    double q = 0.707;
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

} // namespace Tools::AssetGen
