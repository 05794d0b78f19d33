/*
 * Builds a WAV clip with no file on disk: header and samples are written byte by byte into a
 * vector, which is then wrapped in a named clip.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AudioClip.h"

namespace AudioTest {

/// A mono 16-bit PCM WAV file in memory: a quiet sine of `seconds`.
inline std::vector<std::uint8_t> SineWav(float seconds, int rate = 22050, float hz = 440.0f)
{
    // The cast drops a partial frame: 0.5 s at 22050 Hz gives 11025 frames, so 22050 data bytes.
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataBytes = frames * 2;
    std::vector<std::uint8_t> out;
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(t[i]));
        }
    };
    tag("RIFF");
    // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * 2));
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The signed cast comes first because converting a negative double straight to an unsigned
        // type is undefined.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000.0 * std::sin(2.0 * M_PI * hz * t))));
    }
    return out;
}

inline std::shared_ptr<Engine::AudioClip> Clip(std::string name, float seconds)
{
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = std::move(name);
    clip->bytes = SineWav(seconds);
    return clip;
}

} // namespace AudioTest
