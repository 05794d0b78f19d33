/*
 * Gives a note's loudness at a point in time. At follows _Held while the note is down and then
 * fades linearly.
 */
#include "assetgen/sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace Tools::AssetGen {

Envelope::Envelope(double attackSeconds, double decaySeconds, double sustainLevel, double releaseSeconds)
    : attack(attackSeconds)
    , decay(decaySeconds)
    , sustain(sustainLevel)
    , release(releaseSeconds)
{
}

double Envelope::_Held(double t) const
{
    if (t < attack) {
        return attack > 0.0 ? t / attack : 1.0;
    }
    if (t < attack + decay) {
        // Falls linearly from 1 to the sustain level: with sustain 0.55, halfway through the decay
        // it is 0.775.
        return 1.0 - (1.0 - sustain) * (t - attack) / decay;
    }
    return sustain;
}

double Envelope::At(double t, double held) const
{
    if (t < 0.0) {
        return 0.0;
    }
    if (t < held) {
        return _Held(t);
    }
    if (release <= 0.0 || t >= held + release) {
        return 0.0;
    }
    // Starts from the level actually reached, so a note let go during its attack fades without a
    // jump.
    return _Held(held) * (1.0 - (t - held) / release);
}

double Envelope::Decay(double t, double tau)
{
    return std::exp(-std::max(0.0, t) / tau);
}

} // namespace Tools::AssetGen
