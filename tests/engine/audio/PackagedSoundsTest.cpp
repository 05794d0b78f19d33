/*
 * Checks the sound files shipped with the game: each listed path must load, decode on the dummy
 * device, last a plausible time and have a sensible peak level. A second test loads an OGG file
 * from a temporary resource folder to show that the same path of loading and decoding handles that
 * format.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/DecodedClip.h"
#include "engine/resources/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// The path has no file extension, as the loader takes it, and both length limits are inclusive.
struct Packaged {
    const char* path;
    float minSeconds;
    float maxSeconds;
};

// Every sound the game plays by name, where the game looks for it.
constexpr Packaged Sounds[] = {
    {"Sounds/BGM/548", 8.0f, 30.0f},
    {"Sounds/BGM/death_sound1", 8.0f, 30.0f},
    {"Sounds/SE/click", 0.02f, 0.3f},
    {"Sounds/SE/cancel5", 0.02f, 0.3f},
    {"Sounds/SE/gacha_get", 0.3f, 3.0f},
    {"Sounds/SE/se1_attack", 0.1f, 2.0f},
    {"Sounds/SE/se2_dead1", 0.1f, 2.0f},
    {"Sounds/SE/se3_panic", 0.1f, 3.0f},
    {"Sounds/SE/horror_pianochord1", 0.5f, 5.0f},
};

// The largest sample of a 16-bit PCM WAV file's data chunk.
int PeakOf(const std::vector<std::uint8_t>& wav)
{
    int peak = 0;
    // Samples start after the 44 bytes of a plain PCM WAV header, low byte first. The bound needs
    // a full pair, so an odd last byte is ignored and a file without samples gives 0.
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8));
        // Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

TEST(PackagedSoundsTest, EveryNamedSoundDecodesWithHeadroomAndSensibleLength)
{
    TestSupport::LogCapture log;
    ASSERT_TRUE(Engine::Audio::Open(Engine::Audio::Output::Dummy));
    for (const Packaged& sound : Sounds) {
        SCOPED_TRACE(sound.path);
        auto clip = Engine::Resources::LoadAudioClip(sound.path);
        ASSERT_TRUE(clip);
        auto decoded = Engine::Audio::Decode(clip);
        ASSERT_TRUE(decoded);
        EXPECT_GE(decoded->length(), sound.minSeconds);
        EXPECT_LE(decoded->length(), sound.maxSeconds);
        // Not clipped, not near silent.
        const int peak = PeakOf(clip->bytes);
        // Full scale is 32768, so the peak has to lie between about 49% and 98% of it.
        EXPECT_LT(peak, 32000);
        EXPECT_GT(peak, 16000);
    }
}

TEST(PackagedSoundsTest, OggFilesLoadAndDecodeLikeWav)
{
    TestSupport::LogCapture log;
    ASSERT_TRUE(Engine::Audio::Open(Engine::Audio::Output::Dummy));
    TestSupport::TempFolder root;
    std::filesystem::create_directories(root.path() / "Sounds" / "SE");
    // A 0.3-second tone, encoded once with an ordinary OGG Vorbis encoder.
    std::filesystem::copy_file(std::filesystem::path(CUBERUN_SOURCE_DIR) / "tests/engine/audio/fixtures/tone.ogg",
        root.path() / "Sounds" / "SE" / "tone.ogg");
    // The root is shared state, so it is put back straight after the load, before an assertion can
    // leave the test early.
    const std::filesystem::path previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(root.path());
    auto clip = Engine::Resources::LoadAudioClip("Sounds/SE/tone");
    Engine::Resources::SetRoot(previous);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->format, Engine::AudioClip::Format::Ogg);
    auto decoded = Engine::Audio::Decode(clip);
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(decoded->length(), 0.3f, 0.02f);
}

} // namespace
