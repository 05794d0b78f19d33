/*
 * Plays music and effects through the shared sound manager on a dummy audio device and looks at
 * which players are busy, with what clip and at what position. Clips are loaded and registered by
 * name first; after that an effect takes the first free player of a fixed bank, while music has a
 * single player of its own. Two kinds of time matter here: effect intervals and volume settings
 * advance with stepped frames, whereas playback advances in real time. Tests therefore step the
 * world for the former and wait or sleep for the latter.
 */
#include "framework/sound/SoundManager.h"

#include <algorithm>
#include <string>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "tests/framework/sound/SoundTestWorld.h"

using Client::Framework::SoundManager;
using Client::Framework::Core::PlayerPrefsEx;

namespace {

// The long chord rings for seconds, so a player given it stays busy for the
// whole of a test.
const std::string Long = "horror_pianochord1";

class SoundManagerTest : public SoundTestWorld {
protected:
    void SetUp() override
    {
        SoundTestWorld::SetUp();
        // Registration has to come before any playing, because a name that is not registered is
        // merely logged.
        LoadAndSet({"548", "death_sound1"}, {"click", "cancel5", "gacha_get", "se2_dead1", Long});
    }

    // Counts a player only if it is sounding and holds this very clip, compared by identity. The
    // name must be registered, since at() throws otherwise.
    int PlayersWith(const std::string& name)
    {
        const auto& clip = Sound().SEClip.at(name);
        return static_cast<int>(std::count_if(Sound().SEsources.begin(), Sound().SEsources.end(),
            [&clip](Engine::AudioSource* s) { return s->isPlaying() && s->clip() == clip; }));
    }
};

TEST_F(SoundManagerTest, TheClipsOfBothFoldersAreRegisteredByName)
{
    // A clip that failed to load is registered as null, so this must stop the test before the next
    // line dereferences it.
    ASSERT_TRUE(Sound().BGM.at("548"));
    EXPECT_EQ(Sound().BGM.at("548")->name, "548");
    EXPECT_EQ(Sound().SEClip.at("click")->name, "click");
    // Registering again keeps what is there.
    const auto before = Sound().SEClip.at("click");
    Sound().SetSE({"click"});
    EXPECT_EQ(Sound().SEClip.at("click"), before);
    EXPECT_TRUE(Sound().BGMsource->loop);
}

TEST_F(SoundManagerTest, AnIntervalThrottlesAnEffectForThatManyFrames)
{
    Sound().PlaySE(Long, 5);
    // The entry holds the frames still to wait. After 3 frames 2 remain, so the second request is
    // dropped; after 2 more the entry is gone and the third request plays.
    EXPECT_EQ(Sound().playingSEDict.at(Long), 5);
    world->StepFrames(3);
    Sound().PlaySE(Long, 5);
    EXPECT_EQ(PlayersWith(Long), 1);
    world->StepFrames(2);
    EXPECT_FALSE(Sound().playingSEDict.contains(Long));
    Sound().PlaySE(Long, 5);
    // The first chord is still ringing, so the accepted request needs a second player.
    EXPECT_EQ(PlayersWith(Long), 2);
}

TEST_F(SoundManagerTest, NoIntervalIsNeverThrottled)
{
    for (int i = 0; i < 3; ++i) {
        // All three requests fall in the same frame. An interval of 0 leaves no entry behind, so
        // nothing holds the later ones back.
        Sound().PlaySE(Long, 0);
    }
    EXPECT_EQ(PlayersWith(Long), 3);
    EXPECT_TRUE(Sound().playingSEDict.empty());
}

TEST_F(SoundManagerTest, TheNinthEffectIsDroppedAndDisturbsNoneOfTheEight)
{
    for (int i = 0; i < SoundManager::SEBankCount; ++i) {
        Sound().PlaySE(Long, 0);
    }
    ASSERT_EQ(PlayersWith(Long), 8);
    std::vector<float> times;
    for (Engine::AudioSource* s : Sound().SEsources) {
        // Positions are noted before the ninth request. Had it taken over a player, that player
        // would have started again near 0.
        times.push_back(s->time());
    }
    Sound().PlaySE("se2_dead1", 4);
    EXPECT_EQ(PlayersWith(Long), 8);
    EXPECT_EQ(PlayersWith("se2_dead1"), 0);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Equal is allowed, because the device may not have advanced between the two readings.
        EXPECT_GE(Sound().SEsources[i]->time(), times[i]);
    }
    // The dropped effect keeps its interval entry.
    EXPECT_EQ(Sound().playingSEDict.at("se2_dead1"), 4);
}

TEST_F(SoundManagerTest, AFreedPlayerIsReusedInIndexOrder)
{
    Sound().PlaySE("click", 0);
    EXPECT_EQ(Sound().SEsources[0]->clip(), Sound().SEClip.at("click"));
    Sound().PlaySE(Long, 0);
    EXPECT_EQ(Sound().SEsources[1]->clip(), Sound().SEClip.at(Long));
    // The click ends in real time, so no frames are stepped. Player 1 still holds the long chord,
    // which leaves player 0 as the first free one.
    ASSERT_TRUE(WaitFor([&] { return !Sound().SEsources[0]->isPlaying(); }));
    Sound().PlaySE("gacha_get", 0);
    EXPECT_EQ(Sound().SEsources[0]->clip(), Sound().SEClip.at("gacha_get"));
}

TEST_F(SoundManagerTest, TheRunningBgmIsRestartedOnlyWhenForced)
{
    Sound().PlayBGM("548");
    EXPECT_EQ(Sound().currentBGM, "548");
    // Lets the music get well past its start, so that a restart would show as a position falling
    // back towards 0.
    ASSERT_TRUE(WaitFor([&] { return Sound().BGMsource->time() > 0.2f; }));
    Sound().PlayBGM("548", false);
    EXPECT_GT(Sound().BGMsource->time(), 0.2f);
    EXPECT_TRUE(Sound().BGMsource->isPlaying());
    Sound().PlayBGM("548", true);
    EXPECT_LT(Sound().BGMsource->time(), 0.1f);
    EXPECT_TRUE(Sound().BGMsource->isPlaying());
    // A different name switches the music without being forced.
    Sound().PlayBGM("death_sound1");
    EXPECT_EQ(Sound().currentBGM, "death_sound1");
    EXPECT_EQ(Sound().BGMsource->clip(), Sound().BGM.at("death_sound1"));
    Sound().StopBGM();
    EXPECT_FALSE(Sound().BGMsource->isPlaying());
    EXPECT_EQ(Sound().BGMsource->clip(), nullptr);
}

TEST_F(SoundManagerTest, UnknownNamesOnlyLog)
{
    Sound().PlayBGM("nothing");
    Sound().PlaySE("nothing", 3);
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Debug, "BGM[nothing] がありません"));
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Debug, "SE[nothing] がありません"));
    // An unknown name is turned away before any state changes. The effect leaves no interval
    // entry, unlike a known effect dropped for want of a player.
    EXPECT_TRUE(Sound().currentBGM.empty());
    EXPECT_TRUE(Sound().playingSEDict.empty());
}

TEST_F(SoundManagerTest, AClipThatFailedToLoadIsRegisteredAndPlaysSilence)
{
    LoadAndSet({}, {"missing_clip"});
    ASSERT_TRUE(Sound().SEClip.contains("missing_clip"));
    // The name exists but its clip is null, so playing it passes the name check and must cope with
    // having nothing to play.
    EXPECT_EQ(Sound().SEClip.at("missing_clip"), nullptr);
    Sound().PlaySE("missing_clip", 0);
    for (Engine::AudioSource* s : Sound().SEsources) {
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(SoundManagerTest, StopSeStopsEveryEffect)
{
    Sound().PlaySE(Long, 0);
    Sound().PlaySE("gacha_get", 0);
    Sound().StopSE();
    for (Engine::AudioSource* s : Sound().SEsources) {
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->clip(), nullptr);
    }
}

TEST_F(SoundManagerTest, SettingsReachThePlayersEveryFrame)
{
    Sound().volume.BGM(0.75f);
    Sound().volume.SE(0.25f);
    // The setters do not reach the mixer directly; the next frame carries the values over.
    world->StepFrames(1);
    // Passing -1 asks the mixer for the volume without changing it. Its full scale is 128, so 0.75
    // gives 96 and the effects' 0.25 gives 32.
    EXPECT_EQ(Mix_Volume(Sound().BGMsource->channel(), -1), 96);
    for (Engine::AudioSource* s : Sound().SEsources) {
        EXPECT_EQ(Mix_Volume(s->channel(), -1), 32);
    }
    Sound().volume.Mute(true);
    world->StepFrames(1);
    EXPECT_TRUE(Sound().BGMsource->mute());
    EXPECT_EQ(Mix_Volume(Sound().BGMsource->channel(), -1), 0);
    // The flag is still raised after the frame, so applying the settings does not lower it.
    EXPECT_TRUE(Sound().volume.update);
}

// The temporary mute of an ad, against each stored mute switch.
TEST_F(SoundManagerTest, TheTemporaryMuteKeepsAPlayersOwnMute)
{
    struct Case {
        bool storedMute;
        bool mutedAfterAd;
    };
    // The first case was muted beforehand and must stay muted once the temporary mute ends; the
    // second must become audible again.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.storedMute);
        Sound().volume.Mute(c.storedMute);
        Sound().volume.SetTempMute(true);
        world->StepFrames(1);
        EXPECT_TRUE(Sound().BGMsource->mute());
        // The store keeps the player's own choice even while the temporary mute is on.
        EXPECT_EQ(PlayerPrefsEx::GetInt("SoundMute"), c.storedMute ? 1 : 0);
        Sound().volume.SetTempMute(false);
        world->StepFrames(1);
        EXPECT_EQ(Sound().volume.mute, c.mutedAfterAd);
        EXPECT_EQ(Sound().BGMsource->mute(), c.mutedAfterAd);
        // Index 7 is the last of the eight effect players, so the setting has reached the end of
        // the bank.
        EXPECT_EQ(Sound().SEsources[7]->mute(), c.mutedAfterAd);
    }
}

TEST_F(SoundManagerTest, BackgroundPausesTheMusicAndResumesIt)
{
    Sound().PlayBGM("548");
    ASSERT_TRUE(WaitFor([&] { return Sound().BGMsource->time() > 0.05f; }));
    world->SetApplicationPaused(true);
    const float at = Sound().BGMsource->time();
    // Unpaused music would move about 0.2 s in this time. The 0.05 s limit leaves room for a
    // little audio already under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LT(Sound().BGMsource->time() - at, 0.05f);
    world->SetApplicationPaused(false);
    // The position must go on from where it stopped, which rules out music that stays paused.
    EXPECT_TRUE(WaitFor([&] { return Sound().BGMsource->time() > at + 0.1f; }));
}

TEST_F(SoundManagerTest, MusicAndRegisteredClipsOutliveASceneChange)
{
    Engine::SceneRegistry::Register("SoundTestNextScene", [] { Engine::GameObject::Create("next scene root"); });
    SoundManager& before = Sound();
    Sound().PlayBGM("548");
    ASSERT_TRUE(world->LoadScene("SoundTestNextScene"));
    // Stepped so that the scene change can take place; the root object found next proves that the
    // new scene was built.
    world->StepFrames(2);
    ASSERT_NE(world->Find("next scene root"), nullptr);
    // The same address means that the manager itself survived, not that a new one was filled
    // again.
    EXPECT_EQ(&Sound(), &before);
    EXPECT_TRUE(Sound().BGMsource->isPlaying());
    EXPECT_TRUE(Sound().SEClip.contains("click"));
    // Asked again by the next scene, the running music goes on.
    const float at = Sound().BGMsource->time();
    Sound().PlayBGM("548");
    EXPECT_GE(Sound().BGMsource->time(), at);
}

} // namespace
