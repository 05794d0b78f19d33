#pragma once

#include "assetgen/sound/Buffer.h"

namespace Tools::AssetGen {

/// The game's sound effects, each built from oscillators, noise, filters and
/// envelopes, at 44.1 kHz and before levelling.
class SoundEffects final {
public:
    static constexpr int Rate = 44100;

    SoundEffects() = delete;

    /// The touch sound of buttons and dialogs: a short, soft wooden tick.
    static Buffer Click();
    /// The counting blip of the result screen, played once per point.
    static Buffer Cancel5();
    /// The prize of a draw: a rising arpeggio with sparkles.
    static Buffer GachaGet();
    /// A lunge: a swish of air ending in a heavy hit.
    static Buffer Attack();
    /// A fall: a sinking, growling glide and a crunch.
    static Buffer Dead();
    /// Alarm: a wailing, trembling siren.
    static Buffer Panic();
    /// A dissonant, low piano cluster left to ring.
    static Buffer HorrorChord();
};

} // namespace Tools::AssetGen
