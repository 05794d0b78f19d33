/*
 * Runs the AdMob adapter against the simulated AdNetwork, with time passing only as an
 * Engine::World is stepped in frames of a sixtieth of a second. The fixture resets the network and
 * gives it short delays; a test that needs other behaviour changes the configuration before
 * Ready() starts the adapter. Tests then show an ad, close it with mouse input sent through the
 * engine, and count what the callbacks report. Log lines stand in for requests that have no
 * getter. A second fixture at the end covers the Ads facade with the Max adapter selected.
 */
#include "framework/ads/AdMob.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Framework::AdMob;
using Engine::AdNetwork;

constexpr float Frame = 1.0f / 60.0f;

class AdMobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The network's state is static and outlives the fixture, so it is reset both before and
        // after each test.
        AdNetwork::ResetForTests();
        AdNetwork::Config config;
        config.loadSeconds = 0.5f;
        config.initializeSeconds = 0.2f;
        config.videoSeconds = 5.0f;
        Configure(config);
    }
    void TearDown() override { AdNetwork::ResetForTests(); }

    void Configure(const AdNetwork::Config& config) { AdNetwork::SetConfig(config); }

    /// Initialises the adapter and waits until every format has loaded.
    AdMob& Ready()
    {
        AdMob& ads = AdMob::Instance();
        ads.Initialize();
        // One second covers the 0.2 s start-up followed by the 0.5 s load, 0.7 s in all. Raising
        // either delay in SetUp means raising this wait too.
        Seconds(1.0f);
        return ads;
    }

    // The added 0.5 rounds to the nearest frame. Without it a quotient just under a whole number,
    // such as 5.9999 for 0.1 s, would lose a frame in the cast.
    void Seconds(float seconds) { world.StepFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    /// A tap on the full-screen ad's close button, through the real input.
    void TapClose()
    {
        const Engine::RectF button = AdNetwork::closeButtonRect();
        // A fatal assertion leaves only this helper; the calling test runs on.
        ASSERT_GT(button.width, 0.0f) << "no close button on screen";
        // The button's rectangle is measured from the top and the mouse from the bottom, so y is
        // flipped. A button at y 20 with height 40 on a screen 1136 high is tapped at 1136 - 40 =
        // 1096.
        const glm::vec2 centre{button.x + button.width / 2.0f,
            static_cast<float>(Engine::Screen::height()) - (button.y + button.height / 2.0f)};
        Engine::Input::PushMouseMove(centre);
        Engine::Input::PushMouseButton(0, true);
        Engine::Input::PushMouseButton(0, false);
        // Six frames let the world take in the queued press and release. Tests that add up elapsed
        // time have to count this 0.1 s.
        Seconds(0.1f);
    }

    // The count runs from the start of the log capture, start-up requests included, so tests
    // compare it with an earlier reading.
    int RewardRequests() const { return log.Count("AdmobPlugin: RequestRewardBasedVideo"); }

    TestSupport::LogCapture log;
    Engine::World world;
};

TEST_F(AdMobTest, StartUpReportsAdaptersAndLoadsEveryFormat)
{
    AdMob& ads = Ready();
    EXPECT_TRUE(log.Has("AdMob.Initialize"));
    EXPECT_TRUE(log.Has("Adapter: GADMobileAds is initialized."));
    EXPECT_TRUE(log.Has("Adapter: SimMediationAdapter not ready."));
    EXPECT_TRUE(log.Has("Requesting App OpenAd."));
    EXPECT_EQ(ads.step, AdMob::Step::Ready);
    EXPECT_TRUE(ads.IsInterstitialReady());
    EXPECT_TRUE(ads.IsRewardReady());

    const Engine::RectF banner = AdNetwork::bannerRect();
    EXPECT_FLOAT_EQ(banner.width, 640.0f) << "the adaptive banner spans the safe area";
    EXPECT_FLOAT_EQ(banner.y + banner.height, 1136.0f) << "at the bottom of the safe area";
    ads.ShowBanner(false);
    // A hidden banner reports an empty rectangle.
    EXPECT_FLOAT_EQ(AdNetwork::bannerRect().width, 0.0f);
}

TEST_F(AdMobTest, BannerFollowsTheSafeArea)
{
    // Set before Ready() so that the first banner request already sees it. The area leaves 68 free
    // at either end (68 + 1000 + 68 = 1136), which moves the banner's lower edge from 1136 to
    // 1068.
    Engine::Screen::SetSafeArea({0.0f, 68.0f, 640.0f, 1000.0f});
    Ready();
    const Engine::RectF banner = AdNetwork::bannerRect();
    EXPECT_FLOAT_EQ(banner.y + banner.height, 1136.0f - 68.0f);
    // TearDown does not touch the screen, so the test has to clear the safe area itself or later
    // tests would inherit it.
    Engine::Screen::SetSafeArea({});
}

TEST_F(AdMobTest, InterstitialsKeepTheirSpacingAndForceIgnoresIt)
{
    AdMob& ads = Ready();
    int closed = 0;
    ads.ShowInterstitial(Engine::Unowned([&closed] { closed += 1; }));
    EXPECT_EQ(AdNetwork::showingFullScreen(), "interstitial");
    EXPECT_EQ(closed, 0) << "the callback waits for the close";
    TapClose();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(AdNetwork::showingFullScreen(), "");
    Seconds(60.0f);

    int second = 0;
    ads.ShowInterstitial(Engine::Unowned([&second] { second += 1; }));
    EXPECT_EQ(second, 1) << "60 s later: nothing shown, callback at once";
    EXPECT_EQ(AdNetwork::showingFullScreen(), "");

    int forced = 0;
    // The true argument is the force flag: the ad shows although the unforced call just above was
    // held back by the spacing.
    ads.ShowInterstitial(Engine::Unowned([&forced] { forced += 1; }), true);
    EXPECT_EQ(AdNetwork::showingFullScreen(), "interstitial");
    // Read while the forced ad is up, so the comparison after the tap shows that closing it leaves
    // the timer running down by just the tap's six frames.
    const float timerBefore = ads.interstitialTimer;
    TapClose();
    EXPECT_EQ(forced, 1);
    EXPECT_NEAR(ads.interstitialTimer, timerBefore - 0.1f, 0.05f) << "force does not restart the spacing";

    // Since the first ad 0.1 + 60 + 0.1 + 61 = 121.2 s have passed. Had the forced ad restarted
    // the spacing, 61 s would not be enough and the next call would show nothing.
    Seconds(61.0f);
    int later = 0;
    ads.ShowInterstitial(Engine::Unowned([&later] { later += 1; }));
    EXPECT_EQ(AdNetwork::showingFullScreen(), "interstitial") << "120 s after the first, one shows again";
    TapClose();
    EXPECT_EQ(later, 1);
}

TEST_F(AdMobTest, CallWhileAnInterstitialShowsIsDroppedWithoutItsCallback)
{
    AdMob& ads = Ready();
    int first = 0;
    int dropped = 0;
    ads.ShowInterstitial(Engine::Unowned([&first] { first += 1; }));
    // Forced, so the spacing cannot be what drops it. The caller is never told, which means no
    // caller may rely on its callback arriving.
    ads.ShowInterstitial(Engine::Unowned([&dropped] { dropped += 1; }), true);
    TapClose();
    Seconds(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(AdMobTest, ResumeWhileAnInterstitialShowsCallsTheWaitingCallbackAndReloads)
{
    AdMob& ads = Ready();
    int closed = 0;
    ads.ShowInterstitial(Engine::Unowned([&closed] { closed += 1; }));
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    // The world is not stepped in between, so the callback and the new load must both come from
    // within the pause and resume calls.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.interstitialState, AdMob::InterstitialState::Loading);
    Seconds(1.0f);
    EXPECT_TRUE(ads.IsInterstitialReady());
}

// One way of watching a rewarded video, measured against the fixture's 5 s video length.
struct RewardCase {
    const char* name;
    float watchSeconds; // < 0: tap close at once
    float lateRewardSeconds; // reward event this long after the close
    bool expected;
};

class RewardedVideo : public AdMobTest, public ::testing::WithParamInterface<RewardCase> { };

TEST_P(RewardedVideo, RewardIsEarnedOnlyWhenWatchedToTheEnd)
{
    const RewardCase& c = GetParam();
    AdNetwork::Config config = AdNetwork::config();
    config.lateRewardSeconds = c.lateRewardSeconds;
    Configure(config);
    AdMob& ads = Ready();
    // Taken after Ready(), because start-up itself requests a rewarded ad.
    const int requestsBefore = RewardRequests();

    std::vector<bool> results;
    ads.ShowReward(Engine::Unowned([&results](bool earned) { results.push_back(earned); }));
    EXPECT_EQ(AdNetwork::showingFullScreen(), "rewarded");
    // A negative time must not reach Seconds(), which would turn -1 into a negative number of
    // frames.
    if (c.watchSeconds > 0.0f) {
        Seconds(c.watchSeconds);
    }
    TapClose();
    // Long enough for the latest reward event, 0.5 s after the close, to arrive. Comparing the
    // whole list then also proves that it causes no second callback.
    Seconds(1.0f);
    EXPECT_EQ(results, std::vector<bool>{c.expected});
    EXPECT_EQ(RewardRequests(), requestsBefore + 1) << "a new rewarded ad is requested";
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedVideo,
    ::testing::Values(RewardCase{"watched", 5.5f, 0.0f, true}, RewardCase{"closedEarly", 2.0f, 0.0f, false},
        RewardCase{"closedAtOnce", -1.0f, 0.0f, false}, RewardCase{"lateRewardWithinGrace", 5.5f, 0.05f, true},
        RewardCase{"lateRewardAfterGrace", 5.5f, 0.5f, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdMobTest, RewardNotLoadedTellsFalseAfterTheGrace)
{
    AdNetwork::Config config = AdNetwork::config();
    config.fill = false;
    Configure(config);
    AdMob& ads = Ready();
    EXPECT_FALSE(ads.IsRewardReady());
    std::vector<bool> results;
    ads.ShowReward(Engine::Unowned([&results](bool earned) { results.push_back(earned); }));
    EXPECT_TRUE(results.empty());
    // Three frames are 0.05 s, inside the grace; the 0.2 s below bring the total to 0.25 s, past
    // it.
    world.StepFrames(3, Frame);
    EXPECT_TRUE(results.empty()) << "not before 0.1 s";
    Seconds(0.2f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdMobTest, ShowFailureTellsFalseAtOnce)
{
    AdNetwork::Config config = AdNetwork::config();
    config.showFailure = true;
    Configure(config);
    AdMob& ads = Ready();
    std::vector<bool> results;
    ads.ShowReward(Engine::Unowned([&results](bool earned) { results.push_back(earned); }));
    // Two frames are about 0.03 s, well short of the 0.1 s grace, so the answer must come from the
    // failure itself and not from the wait running out.
    world.StepFrames(2, Frame);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(ads.rewardState, AdMob::RewardState::LoadFailed);
}

TEST_F(AdMobTest, FailedLoadIsRetriedAfterTwentySeconds)
{
    AdNetwork::Config config = AdNetwork::config();
    config.loadFailures = 3; // the banner, the first interstitial and the first rewarded ad
    Configure(config);
    AdMob& ads = Ready();
    EXPECT_EQ(ads.interstitialState, AdMob::InterstitialState::LoadFailed);
    EXPECT_EQ(ads.rewardState, AdMob::RewardState::LoadFailed);
    const int requests = RewardRequests();
    // With the failure at about 0.7 s after the start, this ends some 18.3 s after it, too early
    // for a retry. The next 2.5 s reach about 20.8 s and take in exactly one.
    Seconds(18.0f);
    EXPECT_EQ(RewardRequests(), requests);
    Seconds(2.5f);
    EXPECT_EQ(RewardRequests(), requests + 1);
    Seconds(1.0f);
    EXPECT_TRUE(ads.IsRewardReady());
    EXPECT_EQ(ads.interstitialState, AdMob::InterstitialState::LoadFailed) << "not retried until the next reload";
    int closed = 0;
    ads.ShowInterstitial(Engine::Unowned([&closed] { closed += 1; }));
    EXPECT_EQ(closed, 1) << "nothing loaded: callback at once";
}

TEST_F(AdMobTest, FullScreenAdsCaptureTheGamesInput)
{
    AdMob& ads = Ready();
    ads.ShowInterstitial(Engine::Unowned([] {}));
    Engine::Input::PushMouseMove({320.0f, 500.0f});
    Engine::Input::PushMouseButton(0, true);
    // A single step, so that the query below reads the very frame that takes in the press.
    world.Step(Frame);
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0)) << "the game under the ad sees no press";
    // The button is released first so that TapClose() begins with a fresh press.
    Engine::Input::PushMouseButton(0, false);
    TapClose();
    Engine::Input::PushMouseButton(0, true);
    world.Step(Frame);
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
}

} // namespace

#include "framework/ads/Ads.h"
#include "framework/ads/ApplovinMax.h"
#include "framework/sound/SoundManager.h"
#include "tests/support/TempPrefsStore.h"

namespace {

// Selects adapters through the static Ads::adsType, so TearDown must put Admob back before other
// tests use the facade.
class AdsFacade : public TempPrefsStore {
protected:
    void TearDown() override
    {
        Client::Framework::Ads::adsType = Client::Framework::Ads::AdsType::Admob;
        TempPrefsStore::TearDown();
    }
    Engine::World world;
};

TEST_F(AdsFacade, MaxAdapterAnswersAtOnceAndItsHandlersKeepThePlayersMute)
{
    using Client::Framework::Ads;
    using Client::Framework::ApplovinMax;
    using Client::Framework::SoundManager;
    Ads::adsType = Ads::AdsType::Max;
    Ads::Initialize();
    EXPECT_TRUE(ApplovinMax::Instance().initialized);
    // No frame has been stepped, so this adapter's answers cannot depend on any loading time.
    EXPECT_TRUE(Ads::IsRewardReady());
    EXPECT_FALSE(Ads::IsInterstitialReady());
    int completed = 0;
    Ads::ShowInterstitial(Engine::Unowned([&completed] { completed += 1; }));
    EXPECT_EQ(completed, 1);

    auto& volume = SoundManager::Instance().volume;
    // Both settings are needed: a handler that simply unmuted after the ad would pass with false
    // and fail with true.
    for (bool storedMute : {false, true}) {
        volume.Mute(storedMute);
        ApplovinMax::Instance().OnRewardedAdDisplayedEvent();
        EXPECT_TRUE(volume.mute);
        std::vector<bool> results;
        // The callback is set by hand and the handlers are called directly, as no ad is shown. A
        // dismissal with no reward event before it reports false.
        ApplovinMax::Instance().onRewardFinished
            = Engine::Unowned([&results](bool earned) { results.push_back(earned); });
        ApplovinMax::Instance().OnRewardedAdDismissedEvent();
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_EQ(volume.mute, storedMute) << "after the ad the player's own mute holds";
    }
}

} // namespace
