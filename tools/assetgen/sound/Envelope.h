#pragma once

namespace Tools::AssetGen {

/// Attack, decay, sustain, release in seconds; the release starts when the
/// note is let go.
class Envelope final {
public:
    Envelope(double attack, double decay, double sustain, double release);

    /// Level at `t` seconds into a note held for `held` seconds.
    double At(double t, double held) const;
    /// How long a note held for `held` seconds sounds in all.
    double Length(double held) const { return held + release; }

    /// exp(-t / tau): the natural decay of struck and plucked sounds.
    static double Decay(double t, double tau);

private:
    double _Held(double t) const;

    double attack = 0.0;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.0;
};

} // namespace Tools::AssetGen
