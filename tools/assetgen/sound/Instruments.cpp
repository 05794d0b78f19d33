/*
 * Synthesises single notes and drum hits, each into a new buffer. A method sizes the buffer, then
 * computes every sample from its time: oscillators, summed sines or seeded noise, mostly filtered,
 * times a decay or envelope. Oscillators, filters and phases carry state from sample to sample, so
 * the samples must be made in order; they are local to the call, so notes do not affect each
 * other.
 */
#include "assetgen/sound/Instruments.h"

#include <array>
#include <cmath>
#include <numbers>

#include "assetgen/sound/Biquad.h"
#include "assetgen/sound/Envelope.h"
#include "assetgen/sound/Noise.h"
#include "assetgen/sound/Oscillator.h"

namespace Tools::AssetGen {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

} // namespace

// Note 69 is 440 Hz and every 12 notes double it: 81 gives 880, 57 gives 220. Fractions of a note
// work too.
double Instruments::Hz(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

Buffer Instruments::Lead(int rate, double midiNote, double held)
{
    const Envelope env(0.005, 0.12, 0.55, 0.08);
    // The length includes the release, so a note held for 0.5 s fills 0.58 s.
    Buffer out(rate, env.Length(held));
    Oscillator pulse(Oscillator::Shape::Square, rate);
    Oscillator octave(Oscillator::Shape::Triangle, rate);
    Biquad tone(Biquad::Kind::LowPass, rate, 3000.0, 0.9);
    const double hz = Hz(midiNote);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Vibrato fades in so short notes stay on pitch.
        const double vibrato = 1.0 + 0.004 * std::min(1.0, t / 0.25) * std::sin(TwoPi * 5.5 * t);
        const double level = env.At(t, held);
        // The brightness follows the loudness: 4100 Hz at the peak, 2660 Hz at the sustain level
        // of 0.55. This replaces the constructor's 3000 Hz from the first sample on.
        tone.SetFrequency(900.0 + 3200.0 * level);
        const float raw = 0.6f * pulse.Next(hz * vibrato, 0.3) + 0.4f * octave.Next(hz * 2.0 * vibrato);
        out[i] = static_cast<float>(tone.Process(raw) * level);
    }
    return out;
}

Buffer Instruments::Bass(int rate, double midiNote, double held)
{
    const Envelope env(0.003, 0.09, 0.7, 0.04);
    Buffer out(rate, env.Length(held));
    Oscillator square(Oscillator::Shape::Square, rate);
    Oscillator sub(Oscillator::Shape::Sine, rate);
    Biquad tone(Biquad::Kind::LowPass, rate, 700.0, 1.1);
    const double hz = Hz(midiNote);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double level = env.At(t, held);
        // A short pluck: the cut-off starts at 1500 Hz, is near 741 Hz after 0.06 s and settles
        // towards 300 Hz.
        tone.SetFrequency(300.0 + 1200.0 * Envelope::Decay(t, 0.06));
        // The sine sounds an octave below the note to give it weight.
        const float raw = 0.5f * square.Next(hz, 0.5) + 0.7f * sub.Next(hz * 0.5);
        out[i] = static_cast<float>(tone.Process(raw) * level);
    }
    return out;
}

Buffer Instruments::Pad(int rate, double midiNote, double held)
{
    // The slow attack means a note held for less than 1.2 s never reaches full level.
    const Envelope env(1.2, 0.8, 0.8, 1.6);
    Buffer out(rate, env.Length(held));
    std::array<Oscillator, 3> saws{Oscillator(Oscillator::Shape::Saw, rate, 0.0),
        Oscillator(Oscillator::Shape::Saw, rate, 0.33), Oscillator(Oscillator::Shape::Saw, rate, 0.71)};
    // The outer voices are about 8 cents sharp and flat. At 220 Hz each beats against the middle
    // one about once a second, which thickens the sound.
    const std::array<double, 3> detune{1.0, 1.0045, 0.9952};
    Biquad tone(Biquad::Kind::LowPass, rate, 900.0, 0.8);
    const double hz = Hz(midiNote);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        float raw = 0.0f;
        for (std::size_t v = 0; v < saws.size(); ++v) {
            raw += saws[v].Next(hz * detune[v]) / 3.0f;
        }
        // A slow breathing of the cut-off keeps the pad from standing still.
        tone.SetFrequency(700.0 + 350.0 * std::sin(TwoPi * 0.15 * t));
        out[i] = static_cast<float>(tone.Process(raw) * env.At(t, held));
    }
    return out;
}

Buffer Instruments::Piano(int rate, double midiNote, double seconds, std::uint32_t seed)
{
    Buffer out(rate, seconds);
    Noise noise(seed);
    Biquad knock(Biquad::Kind::BandPass, rate, 1800.0, 1.5);
    const double hz = Hz(midiNote);
    constexpr int Partials = 8;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double value = 0.0;
        for (int k = 1; k <= Partials; ++k) {
            // Stiff strings: partials run a little sharp, and high ones die
            // away faster than the fundamental.
            const double stretch = std::sqrt(1.0 + 0.0004 * k * k);
            const double f = hz * k * stretch;
            // Partials rise with k, so once one is too close to half the sample rate the rest are
            // as well. Leaving them out avoids aliasing.
            if (f > rate * 0.45) {
                break;
            }
            // At 220 Hz the second factor is 1, so the first partial decays with 1.27 s and the
            // eighth with 0.30 s. Lower notes ring longer, up to a factor of 1.5 at 110 Hz and
            // below.
            const double tau = 1.4 / (0.6 + 0.5 * k) * (220.0 / std::max(110.0, hz) * 0.5 + 0.5);
            value += std::sin(TwoPi * f * t) * Envelope::Decay(t, tau) / (k * 0.9);
        }
        const double attack = std::min(1.0, t / 0.002);
        // The knock stays outside the attack ramp, so it is heard from the very start of the note.
        const double hammer = knock.Process(noise.Next()) * Envelope::Decay(t, 0.012) * 0.6;
        // Fades the last twentieth of a second, 2205 samples at 44100 Hz, so a string still
        // ringing does not end in a click.
        const double tail = i + rate / 20 > out.size() ? static_cast<double>(out.size() - i) / (rate / 20.0) : 1.0;
        out[i] = static_cast<float>((value * 0.5 * attack + hammer) * tail);
    }
    return out;
}

Buffer Instruments::Bell(int rate, double midiNote, double seconds)
{
    Buffer out(rate, seconds);
    const double hz = Hz(midiNote);
    // The upper ratios are not whole numbers, which makes the tone metallic instead of
    // string-like.
    const std::array<double, 5> ratio{1.0, 2.0, 2.76, 5.4, 8.93};
    const std::array<double, 5> gain{1.0, 0.55, 0.4, 0.22, 0.12};
    // Fractions of the requested length, not seconds: a bell asked to last twice as long also
    // decays half as fast. The high partials die first.
    const std::array<double, 5> tau{1.2, 0.8, 0.5, 0.25, 0.12};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double value = 0.0;
        for (std::size_t k = 0; k < ratio.size(); ++k) {
            if (hz * ratio[k] < rate * 0.45) {
                value += gain[k] * std::sin(TwoPi * hz * ratio[k] * t) * Envelope::Decay(t, tau[k] * seconds);
            }
        }
        out[i] = static_cast<float>(value * 0.4 * std::min(1.0, t / 0.001));
    }
    return out;
}

Buffer Instruments::Kick(int rate)
{
    Buffer out(rate, 0.35);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = 45.0 + 110.0 * Envelope::Decay(t, 0.035);
        // The pitch drops from 155 Hz towards 45 Hz, so the phase is summed step by step.
        // Multiplying the current frequency by t would give the wrong pitch while it moves.
        phase += hz / rate;
        // The sine starts near zero, so a 4 ms ramp down from 0.4 supplies the sharp onset.
        const double click = t < 0.004 ? (1.0 - t / 0.004) * 0.4 : 0.0;
        out[i] = static_cast<float>(std::sin(TwoPi * phase) * Envelope::Decay(t, 0.11) + click);
    }
    return out;
}

Buffer Instruments::Snare(int rate, std::uint32_t seed)
{
    Buffer out(rate, 0.25);
    Noise noise(seed);
    Biquad body(Biquad::Kind::BandPass, rate, 2500.0, 0.7);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        phase += (180.0 + 60.0 * Envelope::Decay(t, 0.02)) / rate;
        const double tone = std::sin(TwoPi * phase) * Envelope::Decay(t, 0.04) * 0.6;
        // The noise decays more slowly than the tone, 0.07 s against 0.04 s, so the rattle is what
        // remains of the hit.
        const double rattle = body.Process(noise.Next()) * Envelope::Decay(t, 0.07) * 1.4;
        out[i] = static_cast<float>(tone + rattle);
    }
    return out;
}

Buffer Instruments::Hat(int rate, std::uint32_t seed, bool open)
{
    Buffer out(rate, open ? 0.3 : 0.06);
    Noise noise(seed);
    Biquad air(Biquad::Kind::HighPass, rate, 7000.0, 0.8);
    // Both lengths are about 3.3 times their decay, so open and closed hats end at the same level,
    // near 4%.
    const double tau = open ? 0.09 : 0.018;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(air.Process(noise.Next()) * Envelope::Decay(t, tau));
    }
    // Takes that remainder down to zero so the cut end does not click.
    out.FadeOut(0.01);
    return out;
}

} // namespace Tools::AssetGen
