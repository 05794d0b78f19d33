#pragma once

#include <cstdint>

#include "assetgen/sound/Buffer.h"

namespace Tools::AssetGen {

/// The voices the effects and the music are made of. Each renders one note
/// into a buffer of its own (including its release), at unit level.
class Instruments final {
public:
    Instruments() = delete;

    /// Equal-tempered frequency of a MIDI note (69 = A4 = 440 Hz).
    static double Hz(double midiNote);

    /// A hollow pulse lead with a little vibrato, filtered by its envelope.
    static Buffer Lead(int rate, double midiNote, double held);
    /// A round, punchy bass: square and sine an octave apart, low-passed.
    static Buffer Bass(int rate, double midiNote, double held);
    /// A slow, wide pad of three detuned saws, dark-filtered.
    static Buffer Pad(int rate, double midiNote, double held);
    /// A struck piano-like tone: decaying, slightly stretched partials and a
    /// felt hammer knock.
    static Buffer Piano(int rate, double midiNote, double seconds, std::uint32_t seed);
    /// A glassy bell (inharmonic sine partials).
    static Buffer Bell(int rate, double midiNote, double seconds);

    static Buffer Kick(int rate);
    static Buffer Snare(int rate, std::uint32_t seed);
    static Buffer Hat(int rate, std::uint32_t seed, bool open);
};

} // namespace Tools::AssetGen
