/*
 * Checks how volumes and the mute switch are kept between runs. Setters write whole percents and a
 * 0 or 1 to the preference store and raise an update flag; a fresh object then reads them back
 * through Initialize. Reopening the store in between makes sure that the values come from the
 * file. The temporary mute works beside this and leaves the stored switch untouched.
 */
#include "framework/sound/SoundVolume.h"

#include <string>

#include <gtest/gtest.h>

#include "framework/core/prefs/PlayerPrefsEx.h"
#include "tests/framework/sound/SoundTestWorld.h"

using Client::Framework::SoundVolume;
using Client::Framework::Core::PlayerPrefsEx;

namespace {

using SoundVolumeTest = SoundTestWorld;

TEST_F(SoundVolumeTest, VolumesAreStoredAsTruncatedPercentsAndReadBack)
{
    struct Case {
        float set;
        int stored;
        float readBack;
    };
    // The last case shows truncation: 0.999 becomes 99.9 percent, is stored as 99 and returns as
    // 0.99. Rounding would have stored 100.
    for (const Case c : {Case{0.75f, 75, 0.75f}, Case{0.25f, 25, 0.25f}, Case{1.0f, 100, 1.0f}, Case{0.0f, 0, 0.0f},
             Case{0.999f, 99, 0.99f}}) {
        SCOPED_TRACE(c.set);
        SoundVolume volume;
        volume.BGM(c.set);
        volume.SE(c.set);
        volume.Voice(c.set);
        EXPECT_TRUE(volume.update);
        EXPECT_EQ(PlayerPrefsEx::GetInt("SoundBGMVolume"), c.stored);
        EXPECT_EQ(PlayerPrefsEx::GetInt("SoundSEVolume"), c.stored);
        EXPECT_EQ(PlayerPrefsEx::GetInt("SoundVoiceVolume"), c.stored);
        ReopenStore();
        SoundVolume next;
        next.Initialize();
        EXPECT_FLOAT_EQ(next.BGM(), c.readBack);
        EXPECT_FLOAT_EQ(next.SE(), c.readBack);
        EXPECT_FLOAT_EQ(next.Voice(), c.readBack);
        EXPECT_TRUE(next.update);
    }
}

TEST_F(SoundVolumeTest, BeforeTheFirstDefaultsEverythingIsZeroAndNotMuted)
{
    SoundVolume volume;
    // The data folder is fresh, so there are no entries to read.
    volume.Initialize();
    EXPECT_EQ(volume.BGM(), 0.0f);
    EXPECT_EQ(volume.SE(), 0.0f);
    EXPECT_EQ(volume.Voice(), 0.0f);
    EXPECT_FALSE(volume.Mute());
}

TEST_F(SoundVolumeTest, MuteSurvivesARestartAndOnlyOneMeansMuted)
{
    SoundVolume volume;
    volume.Mute(true);
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Debug, "Set Mute : True"));
    EXPECT_EQ(PlayerPrefsEx::GetInt("SoundMute"), 1);
    ReopenStore();
    SoundVolume restarted;
    restarted.Initialize();
    EXPECT_TRUE(restarted.Mute());

    restarted.Mute(false);
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Debug, "Set Mute : False"));
    EXPECT_EQ(PlayerPrefsEx::GetInt("SoundMute"), 0);
    // Writes a value the setter does not produce. Mute is read as equal to 1, not as any non-zero
    // number.
    PlayerPrefsEx::SetInt("SoundMute", 2);
    SoundVolume odd;
    odd.Initialize();
    EXPECT_FALSE(odd.Mute());
}

TEST_F(SoundVolumeTest, TheTemporaryMuteLeavesTheStoredSwitchAlone)
{
    SoundVolume volume;
    volume.Initialize();
    // Lowered by hand so that the checks below can tell whether SetTempMute raised it again.
    volume.update = false;
    volume.SetTempMute(true);
    EXPECT_TRUE(volume.mute);
    EXPECT_TRUE(volume.update);
    EXPECT_FALSE(PlayerPrefsEx::HasKey("SoundMute"));
    volume.update = false;
    volume.SetTempMute(false);
    EXPECT_FALSE(volume.mute);
    EXPECT_TRUE(volume.update);

    volume.Mute(true);
    volume.update = false;
    // With the stored switch on, ending a temporary mute changes nothing, so the sound stays muted
    // and no update is requested.
    volume.SetTempMute(false);
    EXPECT_TRUE(volume.mute);
    EXPECT_FALSE(volume.update);
}

} // namespace
