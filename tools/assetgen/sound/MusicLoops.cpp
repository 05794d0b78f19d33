#include "assetgen/sound/MusicLoops.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "assetgen/sound/Biquad.h"
#include "assetgen/sound/Instruments.h"
#include "assetgen/sound/Oscillator.h"

namespace Tools::AssetGen {

namespace {

struct Chord {
    int bassRoot;
    std::array<int, 4> tones;
};

} // namespace

Buffer MusicLoops::Run()
{
    constexpr double Bpm = 140.0;
    constexpr double Beat = 60.0 / Bpm;
    constexpr int Bars = 8;
    Buffer out(Rate, Bars * 4 * Beat);

    // Am F C G | Am F G E: the closing E major leads back into the first Am.
    const std::array<Chord, Bars> chords{Chord{45, {69, 72, 76, 81}}, Chord{41, {65, 69, 72, 77}},
        Chord{48, {67, 72, 76, 79}}, Chord{43, {67, 71, 74, 79}}, Chord{45, {69, 72, 76, 81}},
        Chord{41, {65, 69, 72, 77}}, Chord{43, {67, 71, 74, 79}}, Chord{40, {68, 71, 76, 80}}};

    const Buffer kick = Instruments::Kick(Rate);
    std::uint32_t seed = 100;
    for (int bar = 0; bar < Bars; ++bar) {
        const double barStart = bar * 4 * Beat;
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        // Drums: four on the floor with a pickup before the last beat,
        // snares on two and four, closed hats on the eighths, an open hat
        // at the end of each bar.
        for (double k : {0.0, 1.0, 2.0, 2.5, 3.0}) {
            out.MixWrapped(kick, barStart + k * Beat, k == 2.5 ? 0.5f : 0.85f);
        }
        for (double s : {1.0, 3.0}) {
            out.MixWrapped(Instruments::Snare(Rate, seed++), barStart + s * Beat, 0.45f);
        }
        if (bar == Bars - 1) {
            for (double s : {3.25, 3.5, 3.75}) {
                out.MixWrapped(Instruments::Snare(Rate, seed++), barStart + s * Beat, 0.3f);
            }
        }
        for (int e = 0; e < 8; ++e) {
            const bool open = e == 7;
            out.MixWrapped(Instruments::Hat(Rate, seed++, open), barStart + e * 0.5 * Beat,
                open ? 0.14f : (e % 2 ? 0.12f : 0.08f));
        }
        // Bass: driving eighths, octave jumps on the offbeats.
        for (int e = 0; e < 8; ++e) {
            const int note = chord.bassRoot + (e % 2 == 1 ? 12 : 0);
            out.MixWrapped(Instruments::Bass(Rate, note, 0.42 * Beat), barStart + e * 0.5 * Beat, 0.5f);
        }
        // Lead: a chord-tone figure; the second half of the loop answers the
        // first one higher up.
        static constexpr std::array<int, 8> FigureA{0, 2, 1, -1, 2, 3, 2, 1};
        static constexpr std::array<int, 8> FigureB{3, 2, 3, -1, 1, 2, 0, -1};
        const auto& figure = bar < 4 ? FigureA : FigureB;
        for (int e = 0; e < 8; ++e) {
            const int index = figure[static_cast<std::size_t>(e)];
            if (index < 0) {
                continue;
            }
            const bool longNote = e == 6 && bar % 2 == 1;
            const double held = (longNote ? 0.95 : 0.4) * Beat;
            out.MixWrapped(Instruments::Lead(Rate, chord.tones[static_cast<std::size_t>(index)], held),
                barStart + e * 0.5 * Beat, 0.3f);
        }
        // A quiet pad glues the chords together.
        for (std::size_t t = 0; t < 3; ++t) {
            out.MixWrapped(Instruments::Pad(Rate, chord.tones[t] - 12, 3.6 * Beat), barStart, 0.06f);
        }
    }
    out.Echo(0.75 * Beat, 0.25, 0.18, true);
    return out;
}

Buffer MusicLoops::Dread()
{
    constexpr double Bpm = 60.0;
    constexpr double Beat = 60.0 / Bpm;
    constexpr int Bars = 4;
    Buffer out(Rate, Bars * 4 * Beat);

    // Dm Bb Gm A: the A major's C sharp pulls back to D.
    const std::array<std::array<int, 3>, Bars> pads{
        std::array<int, 3>{50, 53, 57}, {46, 50, 53}, {43, 46, 50}, {45, 49, 52}};
    const std::array<std::array<double, 3>, Bars> melodyBeats{
        std::array<double, 3>{0.0, 1.5, 3.0}, {0.5, 2.0, 3.0}, {0.0, 1.5, 2.5}, {0.0, 2.0, 3.5}};
    const std::array<std::array<int, 3>, Bars> melody{
        std::array<int, 3>{74, 69, 65}, {74, 70, 65}, {70, 67, 62}, {73, 69, 64}};

    // The kick, muffled: a heartbeat is felt more than heard, and its click
    // would tick over the quiet pad.
    Buffer heart = Instruments::Kick(Rate);
    Biquad muffle(Biquad::Kind::LowPass, Rate, 180.0, 0.7);
    for (std::size_t i = 0; i < heart.size(); ++i) {
        heart[i] = muffle.Process(heart[i]) * 1.6f;
    }
    std::uint32_t seed = 300;
    for (int bar = 0; bar < Bars; ++bar) {
        const double barStart = bar * 4 * Beat;
        const auto b = static_cast<std::size_t>(bar);
        for (int note : pads[b]) {
            out.MixWrapped(Instruments::Pad(Rate, note, 3.6 * Beat), barStart, 0.22f);
        }
        for (std::size_t n = 0; n < melody[b].size(); ++n) {
            out.MixWrapped(
                Instruments::Piano(Rate, melody[b][n], 2.4, seed++), barStart + melodyBeats[b][n] * Beat, 0.32f);
        }
        // A slow heartbeat: two thumps on the first and third beats.
        for (double beat : {0.0, 2.0}) {
            out.MixWrapped(heart, barStart + beat * Beat, 0.5f);
            out.MixWrapped(heart, barStart + (beat + 0.28) * Beat, 0.32f);
        }
        if (bar % 2 == 1) {
            out.MixWrapped(Instruments::Bell(Rate, 86, 2.0), barStart + 3.0 * Beat, 0.08f);
        }
    }
    // A low D drone whose loudness swells once per loop; its pitches are
    // nudged to whole cycles per loop so the end meets the start.
    Oscillator drone(Oscillator::Shape::Sine, Rate);
    Oscillator fifth(Oscillator::Shape::Sine, Rate);
    const double loopSeconds = out.seconds();
    const double droneHz = std::round(Instruments::Hz(38) * loopSeconds) / loopSeconds;
    const double fifthHz = std::round(Instruments::Hz(45) * loopSeconds) / loopSeconds;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double swell = 0.75 + 0.25 * std::sin(2.0 * std::numbers::pi * t / loopSeconds);
        out[i] += static_cast<float>((0.16 * drone.Next(droneHz) + 0.05 * fifth.Next(fifthHz)) * swell);
    }
    out.Echo(0.75 * Beat, 0.45, 0.3, true);
    return out;
}

} // namespace Tools::AssetGen
