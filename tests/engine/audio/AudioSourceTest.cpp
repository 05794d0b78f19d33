/*
 * Audio sources play short generated clips on SDL_mixer's dummy device, which makes no sound but
 * runs in real time. A source refers to a clip, Audio decodes it and the sound plays on the
 * source's own mixer channel. The tests therefore sleep or poll instead of stepping the world, and
 * clip lengths and waits are chosen together: a wait longer than the clip shows whether playback
 * was really held or looped. The device has to be open before a source can play.
 */
#include "engine/audio/AudioSource.h"

#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/DecodedClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/LogCapture.h"

using Engine::Audio;
using Engine::AudioSource;

namespace {

// Waits in real time (the dummy device plays in real time) until `done`,
// giving up after a generous limit; this checks behaviour, not speed.
bool WaitFor(const std::function<bool()>& done, double limitSeconds = 5.0)
{
    // The steady clock is not moved by changes to the system time, so the limit stays a true
    // duration.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, since the condition may have come true during the final sleep.
    return done();
}

class AudioSourceTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. When tests share a process, Open
    // must also succeed if an earlier test left the device open.
    void SetUp() override { ASSERT_TRUE(Audio::Open(Audio::Output::Dummy)); }

    AudioSource& NewSource(const char* name = "player") { return world.CreateObject(name).AddComponent<AudioSource>(); }

    TestSupport::LogCapture log;
    Engine::World world;
};

TEST_F(AudioSourceTest, HeadlessRunsUseTheDummyDevice)
{
    EXPECT_EQ(Audio::driverName(), "dummy");
}

TEST_F(AudioSourceTest, DecodesEachClipOnceAndRefusesBrokenBytes)
{
    auto clip = AudioTest::Clip("blip", 0.2f);
    // The counter runs on across decodes in the process, so only the difference is meaningful.
    const int before = Audio::decodeCount();
    auto first = Audio::Decode(clip);
    auto second = Audio::Decode(clip);
    ASSERT_TRUE(first);
    // Both calls hand out the same decoded object, not two equal ones.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Audio::decodeCount(), before + 1);
    EXPECT_NEAR(first->length(), 0.2f, 0.01f);
    // Kept while the clip lives, even when no player holds it.
    first.reset();
    second.reset();
    EXPECT_TRUE(Audio::Decode(clip));
    EXPECT_EQ(Audio::decodeCount(), before + 1);

    auto broken = std::make_shared<Engine::AudioClip>();
    broken->name = "broken";
    // Seven bytes: the tag that begins a WAV file and three more, far too few for a header.
    const std::string junk = "RIFF\x01\x02\x03";
    broken->bytes.assign(junk.begin(), junk.end());
    EXPECT_EQ(Audio::Decode(broken), nullptr);
    auto empty = std::make_shared<Engine::AudioClip>();
    empty->name = "empty";
    EXPECT_EQ(Audio::Decode(empty), nullptr);
    EXPECT_EQ(Audio::Decode(nullptr), nullptr);

    AudioSource& source = NewSource();
    source.SetClip(broken);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    int errors = 0;
    // Counts error lines that carry the clip's name in brackets. At least one is asked for rather
    // than an exact number, because the broken clip was passed to Decode directly as well as
    // played.
    for (const auto& [level, text] : log.lines) {
        errors += level == Engine::Log::Level::Error && text.find("[broken]") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(errors, 1);
}

TEST_F(AudioSourceTest, EverySourceHasItsOwnChannel)
{
    AudioSource& a = NewSource("a");
    AudioSource& b = NewSource("b");
    // The channel is already assigned when the component is added, before anything is played.
    ASSERT_GE(a.channel(), 0);
    ASSERT_GE(b.channel(), 0);
    EXPECT_NE(a.channel(), b.channel());
    // More sources than the mixer starts with: channels are added.
    std::vector<AudioSource*> many;
    for (int i = 0; i < 20; ++i) {
        many.push_back(&NewSource("many"));
    }
    std::set<int> channels{a.channel(), b.channel()};
    for (AudioSource* s : many) {
        channels.insert(s->channel());
    }
    // A set drops duplicates, so 2 + 20 = 22 entries prove that no two sources share a channel.
    EXPECT_EQ(channels.size(), 22u);
}

TEST_F(AudioSourceTest, AClipPlaysToItsEndUnlessItLoops)
{
    auto clip = AudioTest::Clip("short", 0.15f);
    AudioSource& once = NewSource("once");
    AudioSource& looping = NewSource("loop");
    once.SetClip(clip);
    looping.SetClip(clip);
    looping.loop = true;
    EXPECT_FALSE(once.isPlaying());
    once.Play();
    looping.Play();
    EXPECT_TRUE(once.isPlaying());
    EXPECT_TRUE(WaitFor([&] { return !once.isPlaying(); }));
    // After a natural end the time stays at the clip's length and does not jump back to 0.
    EXPECT_NEAR(once.time(), 0.15f, 0.01f);
    // Several clip lengths later the looping one still plays.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(looping.isPlaying());
    // 400 ms is more than two lengths of the clip, yet the time is still below one length: it
    // wraps with each loop.
    EXPECT_LT(looping.time(), 0.15f);
    looping.Stop();
    EXPECT_FALSE(looping.isPlaying());
    // Playing again starts from the beginning.
    once.Play();
    EXPECT_LT(once.time(), 0.05f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn)
{
    AudioSource& source = NewSource();
    source.SetClip(AudioTest::Clip("held", 0.2f));
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Read after the pause, so an exact comparison is possible; a running clock would have moved
    // on by 400 ms.
    const float heldAt = source.time();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(source.time(), heldAt);
    source.UnPause();
    // Held for longer than the clip lasts, so it can only be playing if
    // pausing kept its place.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(WaitFor([&] { return !source.isPlaying(); }));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne)
{
    AudioSource& source = NewSource();
    source.SetClip(AudioTest::Clip("first", 2.0f));
    source.Play();
    source.SetClip(AudioTest::Clip("second", 2.0f));
    // The first clip has nearly two seconds left, so it can only be silent because the change
    // stopped it.
    EXPECT_FALSE(source.isPlaying());
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheChannel)
{
    AudioSource& source = NewSource();
    source.SetClip(AudioTest::Clip("level", 1.0f));
    source.SetVolume(0.5f);
    source.Play();
    // Mix_Volume with -1 only reads the channel's volume. The level was set before Play, so this
    // shows that starting a clip applies it.
    EXPECT_EQ(Mix_Volume(source.channel(), -1), MIX_MAX_VOLUME / 2);
    source.SetMute(true);
    EXPECT_EQ(Mix_Volume(source.channel(), -1), 0);
    // Muting only takes the channel to 0; the clip runs on, and unmuting brings back the half
    // volume.
    EXPECT_TRUE(source.isPlaying());
    source.SetMute(false);
    EXPECT_EQ(Mix_Volume(source.channel(), -1), MIX_MAX_VOLUME / 2);
    // Values outside 0 to 1 are clamped to the nearer end and not refused.
    source.SetVolume(7.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.volume(), 0.0f);
}

TEST_F(AudioSourceTest, TheBackgroundPausesOnlyWhatPlaysAndResumesOnlyThat)
{
    AudioSource& playing = NewSource("playing");
    AudioSource& heldByUser = NewSource("held");
    AudioSource& stopped = NewSource("stopped");
    playing.SetClip(AudioTest::Clip("music", 0.25f));
    heldByUser.SetClip(AudioTest::Clip("effect", 0.25f));
    stopped.SetClip(AudioTest::Clip("other", 0.25f));
    // Three situations are set up: one source playing, one paused by its user, and one that is
    // started only in the background.
    playing.Play();
    heldByUser.Play();
    heldByUser.Pause();

    world.SetApplicationPaused(true);
    // A clip started while in the background waits for the return too.
    stopped.Play();
    // Twice the length of the clips, so a source that was not held would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Unlike a call to Pause, the background hold leaves a source reporting that it plays.
    EXPECT_TRUE(playing.isPlaying());
    EXPECT_TRUE(stopped.isPlaying());

    world.SetApplicationPaused(false);
    EXPECT_TRUE(playing.isPlaying());
    EXPECT_FALSE(heldByUser.isPlaying());
    EXPECT_TRUE(WaitFor([&] { return !playing.isPlaying() && !stopped.isPlaying(); }));
    // The user's pause outlived the background: it still holds its place.
    heldByUser.UnPause();
    EXPECT_TRUE(heldByUser.isPlaying());
}

TEST_F(AudioSourceTest, SourcesSurviveTheDeviceClosingAndOpeningAgain)
{
    AudioSource& source = NewSource();
    source.SetClip(AudioTest::Clip("again", 1.0f));
    source.Play();
    Audio::Close();
    // Closing the device ends playback but leaves the source and its clip in place, so after
    // reopening a plain Play is enough.
    EXPECT_FALSE(source.isPlaying());
    ASSERT_TRUE(Audio::Open(Audio::Output::Dummy));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, APackagedSoundLoadsThroughTheResourcesAndPlays)
{
    auto clip = Engine::Resources::LoadAudioClip("Sounds/SE/click");
    ASSERT_TRUE(clip);
    // The clip is named after the last part of its path.
    EXPECT_EQ(clip->name, "click");
    AudioSource& source = NewSource();
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

} // namespace
