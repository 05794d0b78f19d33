/*
 * Synthesises the one-shot effects. Most are built sample by sample: a loop steps oscillators,
 * noise and filters, shapes them with envelopes, and a closing fade keeps the end from clicking.
 * The prize sound and the horror chord instead mix whole notes from Instruments and add an echo.
 * Oscillators, filters and running phases carry state from one sample to the next, so the loops
 * must visit the samples in order. The noise seeds are constants, which lets SoundSet compare a
 * fresh render with a stored file.
 */
#include "assetgen/sound/SoundEffects.h"

#include <array>
#include <cmath>
#include <numbers>

#include "assetgen/sound/Biquad.h"
#include "assetgen/sound/Envelope.h"
#include "assetgen/sound/Instruments.h"
#include "assetgen/sound/Noise.h"
#include "assetgen/sound/Oscillator.h"

namespace Tools::AssetGen {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Seconds from the start of whichever buffer is being filled: sample 441 is at 0.01 s.
double Time(std::size_t i)
{
    return static_cast<double>(i) / SoundEffects::Rate;
}

} // namespace

Buffer SoundEffects::Click()
{
    Buffer out(Rate, 0.06);
    Noise noise(11);
    Biquad wood(Biquad::Kind::BandPass, Rate, 2600.0, 4.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // The phase is summed in cycles because the pitch moves: it falls from 1500 to 1000 Hz
        // over the first 30 ms and passes 1250 Hz at 15 ms. Computing it as frequency times t
        // would bend the pitch wrongly.
        phase += (1500.0 - 500.0 * std::min(1.0, t / 0.03)) / Rate;
        const double tone = std::sin(TwoPi * phase) * Envelope::Decay(t, 0.012);
        const double tap = wood.Process(noise.Next()) * Envelope::Decay(t, 0.004) * 3.0;
        // The half-millisecond ramp, about 22 samples, starts the tick from zero rather than with
        // a step.
        out[i] = static_cast<float>((tone * 0.8 + tap) * std::min(1.0, t / 0.0005));
    }
    out.FadeOut(0.01);
    return out;
}

Buffer SoundEffects::Cancel5()
{
    Buffer out(Rate, 0.12);
    Oscillator square(Oscillator::Shape::Square, Rate);
    Oscillator sine(Oscillator::Shape::Sine, Rate);
    Biquad tone(Biquad::Kind::LowPass, Rate, 4000.0, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // Two quick steps, up a fifth: light enough to repeat many times.
        const double hz = t < 0.035 ? Instruments::Hz(84) : Instruments::Hz(91);
        // Each step decays from its own start: at t = 0.05 the second one is 0.015 s old. The
        // oscillators run on across the change, so their phase does not jump.
        const double level = Envelope::Decay(t < 0.035 ? t : t - 0.035, t < 0.035 ? 0.02 : 0.03);
        const float raw = 0.35f * square.Next(hz, 0.25) + 0.65f * sine.Next(hz);
        out[i] = static_cast<float>(tone.Process(raw) * level * std::min(1.0, t / 0.001));
    }
    out.FadeOut(0.015);
    return out;
}

Buffer SoundEffects::GachaGet()
{
    Buffer out(Rate, 1.6);
    // C major up to the high C, then a held chord.
    const std::array<int, 5> arpeggio{72, 76, 79, 84, 88};
    for (std::size_t n = 0; n < arpeggio.size(); ++n) {
        // Notes start 70 ms apart but are held for 90 ms, so they overlap. The last of the five
        // starts at 0.28 s, before the chord at 0.38 s.
        const double at = 0.07 * static_cast<double>(n);
        out.Mix(Instruments::Lead(Rate, arpeggio[n], 0.09), at, 0.55f);
        out.Mix(Instruments::Bell(Rate, arpeggio[n] + 12, 0.5), at, 0.25f);
    }
    for (int note : {72, 76, 79, 84}) {
        out.Mix(Instruments::Lead(Rate, note, 0.55), 0.38, 0.28f);
    }
    Noise noise(5);
    Oscillator sparkle(Oscillator::Shape::Sine, Rate);
    Buffer shimmer(Rate, 1.2);
    for (std::size_t i = 0; i < shimmer.size(); ++i) {
        const double t = Time(i);
        // Random bright grains sprinkled over the chord.
        const double gate = noise.Next() > 0.985f ? 1.0 : 0.0;
        // The sine sweeps between 800 and 5600 Hz three times a second. It advances on gated
        // samples too, so each grain catches it at a different point.
        shimmer[i] = static_cast<float>(
            sparkle.Next(3200.0 + 2400.0 * std::sin(TwoPi * 3.0 * t)) * gate * Envelope::Decay(t, 0.5));
    }
    // A grain is mostly a single sample, a bare click; the low-pass rounds it off.
    Biquad soften(Biquad::Kind::LowPass, Rate, 6000.0);
    for (std::size_t i = 0; i < shimmer.size(); ++i) {
        shimmer[i] = soften.Process(shimmer[i]);
    }
    out.Mix(shimmer, 0.35, 0.8f);
    out.Echo(0.13, 0.35, 0.3);
    // Fading last takes the echoes down together with the notes.
    out.FadeOut(0.3);
    return out;
}

Buffer SoundEffects::Attack()
{
    Buffer out(Rate, 0.5);
    Noise noise(23);
    Biquad swish(Biquad::Kind::BandPass, Rate, 500.0, 1.2);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // The swish rises towards the hit at 0.16 s.
        swish.SetFrequency(400.0 + 3600.0 * std::min(1.0, t / 0.16));
        // The half sine is zero at both 0 and 0.18 s, so the air stops without a click and
        // overlaps the hit by 20 ms. During that overlap both parts draw from the same noise, so
        // moving either time changes the hit's noise as well.
        const double air = t < 0.18 ? swish.Process(noise.Next()) * std::sin(std::numbers::pi * t / 0.18) : 0.0;
        double hit = 0.0;
        if (t >= 0.16) {
            const double h = t - 0.16;
            // The thump's phase stands still until the hit begins, so it starts near zero. Its
            // pitch then sinks to 55 Hz as the envelope dies away.
            phase += (55.0 + 120.0 * Envelope::Decay(h, 0.03)) / Rate;
            hit = std::sin(TwoPi * phase) * Envelope::Decay(h, 0.09) * 1.4
                + noise.Next() * Envelope::Decay(h, 0.015) * 0.6;
        }
        out[i] = static_cast<float>(air * 0.9 + hit);
    }
    out.FadeOut(0.05);
    return out;
}

Buffer SoundEffects::Dead()
{
    Buffer out(Rate, 0.9);
    Oscillator saw(Oscillator::Shape::Saw, Rate);
    Oscillator growl(Oscillator::Shape::Sine, Rate);
    Noise noise(31);
    Biquad tone(Biquad::Kind::LowPass, Rate, 2000.0, 2.0);
    Biquad crunch(Biquad::Kind::BandPass, Rate, 900.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // Falls by equal ratios in equal times: 330 Hz at the start, 132 Hz halfway, about 53 Hz
        // at 0.9 s.
        const double glide = 330.0 * std::pow(0.16, t / 0.9);
        // A fast wobble in the pitch makes the glide a groan.
        const double rough = 1.0 + 0.06 * growl.Next(28.0);
        // The filter closes as the pitch sinks, so the voice gets duller as well as lower.
        tone.SetFrequency(300.0 + 2200.0 * Envelope::Decay(t, 0.3));
        const double voice = tone.Process(saw.Next(glide * rough)) * Envelope::Decay(t, 0.45);
        const double hit = crunch.Process(noise.Next()) * Envelope::Decay(t, 0.05) * 1.6;
        out[i] = static_cast<float>((voice + hit) * std::min(1.0, t / 0.002));
    }
    out.FadeOut(0.1);
    return out;
}

Buffer SoundEffects::Panic()
{
    Buffer out(Rate, 1.2);
    Oscillator saw(Oscillator::Shape::Saw, Rate);
    // Starts half a cycle away from the first saw, so their jumps do not coincide at the outset.
    Oscillator second(Oscillator::Shape::Saw, Rate, 0.5);
    Biquad formant(Biquad::Kind::BandPass, Rate, 1100.0, 2.5);
    Biquad presence(Biquad::Kind::BandPass, Rate, 2600.0, 3.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // Two wails, each sweeping up and back down, with a nervous tremble.
        const double wail = 0.5 - 0.5 * std::cos(TwoPi * t / 0.6);
        // The base pitch goes from 520 Hz to 940 Hz at 0.3 s and back by 0.6 s, with a tremble of
        // 2 % nine times a second.
        const double hz = (520.0 + 420.0 * wail) * (1.0 + 0.02 * std::sin(TwoPi * 9.0 * t));
        // Slightly more than a fifth above: the near-matching harmonics, 3 and 3.006 times hz,
        // beat about three times a second at 520 Hz.
        const float raw = saw.Next(hz) + 0.5f * second.Next(hz * 1.503);
        const double shaped = formant.Process(raw) + 0.6 * presence.Process(raw);
        const double level = std::min(1.0, t / 0.03) * (0.85 + 0.15 * std::sin(TwoPi * 14.0 * t));
        out[i] = static_cast<float>(shaped * level);
    }
    out.FadeOut(0.25);
    return out;
}

Buffer SoundEffects::HorrorChord()
{
    Buffer out(Rate, 3.2);
    // A low cluster: C, F sharp (the tritone), B and the octave, struck
    // together with a deep C underneath.
    const std::array<int, 5> notes{36, 48, 54, 59, 60};
    std::uint32_t seed = 41;
    // Seeds run from 41 to 45 in list order, so reordering the notes gives them different seeds.
    for (int note : notes) {
        out.Mix(Instruments::Piano(Rate, note, 3.2, seed++), 0.0, note == 36 ? 0.9f : 0.6f);
    }
    out.Echo(0.21, 0.4, 0.35);
    out.FadeOut(0.6);
    return out;
}

} // namespace Tools::AssetGen
