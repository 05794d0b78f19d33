#pragma once

namespace Tools::AssetGen {

/// A phase-accumulating oscillator; the frequency may change every sample
/// (glides, vibrato) without clicks. Square and saw are band-limited with
/// polynomial steps so high notes do not alias into noise.
class Oscillator final {
public:
    enum class Shape { Sine, Triangle, Square, Saw };

    Oscillator(Shape shape, int sampleRate, double phase = 0.0);

    /// The next sample at `hz`; `duty` is the square's high fraction.
    float Next(double hz, double duty = 0.5);

private:
    static double _PolyBlep(double t, double dt);

    Shape shape = Shape::Sine;
    int rate = 44100;
    double phase = 0.0;
    double triangleState = 0.0;
};

} // namespace Tools::AssetGen
