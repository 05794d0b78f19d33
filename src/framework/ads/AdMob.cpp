/*
 * Runs the banner, interstitial and rewarded ads as small state machines. Ad events mostly just
 * record a new state, and Update, called every frame, acts on it: it makes the first requests once
 * the network is up, retries rewarded loads and reports reward results. Awake has to read the ids
 * before anything is requested. The game's callbacks wait in members and are taken out with
 * std::exchange, so a stored callback is handed its result once.
 */
#include "framework/ads/AdMob.h"

#include <utility>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace Client::Framework {

void AdMob::Awake()
{
    // The network's ids are settings of the build.
    AppID = Engine::Settings::GetString("AdMobAppID");
    BannerID = Engine::Settings::GetString("AdMobBannerID");
    InterstitialID = Engine::Settings::GetString("AdMobInterstitialID");
    RewardID = Engine::Settings::GetString("AdMobRewardID");
}

void AdMob::Initialize()
{
    Engine::Log::Info("AdMob.Initialize");
    if (initilaized) {
        return;
    }
    // Set before the call, so that a completion arriving inside Initialize is not overwritten.
    step = Step::Initializing;
    Engine::AdNetwork::Initialize(
        Engine::Bind(this, [this](const std::vector<Engine::AdNetwork::AdapterStatus>& adapters) {
            for (const auto& adapter : adapters) {
                Engine::Log::Info("Adapter: " + adapter.name + (adapter.ready ? " is initialized." : " not ready."));
            }
            // Only the step changes here; the next Update makes the requests. An adapter that is
            // not ready is logged and does not hold the others back.
            step = Step::Initialized;
        }));
    initilaized = true;
}

void AdMob::Update()
{
    if (step == Step::Initialized) {
        RequestBanner();
        Engine::Log::Info("Requesting App OpenAd.");
        RequestInterstitial();
        RequestRewardBasedVideo();
        // Leaving Initialized makes the first requests happen once.
        step = Step::Ready;
        return;
    }
    if (step != Step::Ready) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    // The spacing runs on frame time and stops at or just below zero, which is why
    // ShowInterstitial tests for "<= 0".
    if (interstitialTimer > 0.0f) {
        interstitialTimer -= dt;
    }
    switch (rewardState) {
    case RewardState::None:
    case RewardState::LoadFailed:
        // Time adds up only while no rewarded ad is loaded or loading, so a failed load is retried
        // after 20 seconds rather than every frame.
        interval += dt;
        if (interval >= ReloadInterval) {
            interval = 0.0f;
            RequestRewardBasedVideo();
        }
        break;
    case RewardState::SuccessClose:
        _Report(true);
        break;
    case RewardState::FailedClose:
        // With frames of 0.03 seconds the sum goes 0.03, 0.06, 0.09, 0.12, so the failure is
        // reported on the fourth frame after the close.
        failedInterval += dt;
        // The grace lets a reward event that arrives just after the close
        // still turn the result into a success.
        if (failedInterval > 0.1f) {
            _Report(false);
        }
        break;
    default:
        break;
    }
}

// Gives the waiting caller its result, then loads the next video. The request moves the state to
// Loading; without that, the next Update would report again.
void AdMob::_Report(bool result)
{
    std::exchange(onRewardFinished, nullptr)(result);
    RequestRewardBasedVideo();
}

void AdMob::OnApplicationPause(bool paused)
{
    if (paused) {
        return;
    }
    // Coming back to the app while an interstitial still counts as showing is treated as its
    // close, so the caller does not wait on a close event alone.
    if (interstitialState == InterstitialState::Showing) {
        ReLoadAdMobInterstitial();
    }
}

void AdMob::ShowBanner(bool active)
{
    if (!initilaized || !banner) {
        return;
    }
    if (active) {
        banner->Show();
    } else {
        banner->Hide();
    }
}

void AdMob::RequestBanner()
{
    // The old banner is destroyed before its replacement is created, so two are never held at
    // once.
    if (banner) {
        banner->Destroy();
        banner.reset();
    }
    const Engine::Screen::SafeArea safe = Engine::Screen::safeArea();
    // Without a usable safe area the full screen width is taken. The width is divided by the
    // device scale: 1080 at a scale of 3 asks for 360.
    const float width = safe.width > 0.0f ? safe.width : static_cast<float>(Engine::Screen::width());
    banner = Engine::BannerView::Create(BannerID,
        Engine::AdSize::CurrentOrientationAnchoredAdaptive(width / Engine::AdNetwork::DeviceScale),
        Engine::BannerView::Position::Bottom);
    // The banner shows itself as soon as it has loaded. The handler is attached before LoadAd so
    // that an early event is not missed.
    banner->OnBannerAdLoaded = {this, [this] { ShowBanner(true); }};
    banner->LoadAd();
}

void AdMob::RequestInterstitial()
{
    Engine::Log::Info("AdMob.RequestInterstitial");
    interstitial = Engine::InterstitialAd::Create(InterstitialID);
    interstitial->OnAdFailedToLoad = Engine::Bind(this, [this](const std::string& message) {
        Engine::Log::Info("OnAdFailedToLoad:" + message);
        interstitialState = InterstitialState::LoadFailed;
    });
    interstitial->OnAdLoaded = Engine::Bind(this, [this] {
        Engine::Log::Info("OnAdLoaded:");
        interstitialState = InterstitialState::Loaded;
    });
    interstitial->OnAdClosed = Engine::Bind(this, [this] {
        Engine::Log::Info("AdMob Close Interstitial!!!!");
        ReLoadAdMobInterstitial();
    });
    // Set before LoadAd, so that a loaded or failed event raised during the call has the last
    // word.
    interstitialState = InterstitialState::Loading;
    interstitial->LoadAd();
}

void AdMob::ReLoadAdMobInterstitial()
{
    Engine::Log::Info("ReLoadAdMobInterstitial");
    if (interstitial) {
        interstitial->Destroy();
    }
    // The new request comes first, so the state has already left Showing when the callback runs
    // and a ShowInterstitial made from it is not dropped.
    RequestInterstitial();
    std::exchange(onInterstitialClosed, nullptr)();
}

void AdMob::ShowInterstitial(Engine::Callback<void()> onClosed, bool force)
{
    // The first caller's callback is still waiting in onInterstitialClosed and must not be
    // replaced.
    if (interstitialState == InterstitialState::Showing) {
        return;
    }
    if ((force || interstitialTimer <= 0.0f) && initilaized) {
        if (interstitialState == InterstitialState::Loaded && interstitial) {
            onInterstitialClosed = std::move(onClosed);
            interstitialState = InterstitialState::Showing;
            // A forced show neither waits for the spacing nor restarts it: forced 30 seconds after
            // a normal show, it leaves 90 of the 120 seconds to run.
            if (!force) {
                interstitialTimer = InterstitialInterval;
            }
            interstitial->Show();
            return;
        }
    }
    // Nothing is shown: the caller goes on at once, and no copy of its
    // callback is left behind for a later close to call a second time.
    onClosed();
}

bool AdMob::IsRewardReady() const
{
    return _rewardedAd && _rewardedAd->IsLoaded();
}

bool AdMob::IsRewardShow() const
{
    // PlaySuccess still counts as showing, because the reward can be earned before the video is
    // closed.
    return rewardState == RewardState::Playing || rewardState == RewardState::PlaySuccess
        || rewardState == RewardState::PlayFailed;
}

void AdMob::RequestRewardBasedVideo()
{
    if (_rewardedAd) {
        _rewardedAd->Destroy();
    }
    _rewardedAd = Engine::RewardedAd::Create(RewardID);
    // Handlers belong to the ad object, so each new ad needs all of them again before it loads.
    _rewardedAd->OnAdLoaded = {this, &AdMob::HandleRewardBasedVideoLoaded};
    _rewardedAd->OnAdOpening = {this, &AdMob::HandleRewardBasedVideoOpened};
    _rewardedAd->OnUserEarnedReward = {this, &AdMob::HandleRewardBasedVideoRewarded};
    _rewardedAd->OnAdClosed = {this, &AdMob::HandleRewardBasedVideoClosed};
    _rewardedAd->OnAdFailedToLoad = {this, &AdMob::HandleRewardBasedVideoFailedToLoad};
    _rewardedAd->OnAdFailedToShow = {this, &AdMob::HandleRewardedAdFailedToShow};
    rewardState = RewardState::Loading;
    Engine::Log::Info("AdmobPlugin: RequestRewardBasedVideo");
    _rewardedAd->LoadAd();
}

void AdMob::HandleRewardBasedVideoLoaded()
{
    Engine::Log::Info("AdmobPlugin: HandleRewardBasedVideoLoaded event received");
    rewardState = RewardState::Loaded;
}

void AdMob::HandleRewardBasedVideoFailedToLoad(const std::string& message)
{
    Engine::Log::Info("AdmobPlugin: HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    rewardState = RewardState::LoadFailed;
}

void AdMob::HandleRewardedAdFailedToShow(const std::string& message)
{
    Engine::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
    // LoadFailed puts the ad back on the 20-second retry in Update, while the caller hears of the
    // failure at once.
    rewardState = RewardState::LoadFailed;
    std::exchange(onRewardFinished, nullptr)(false);
}

void AdMob::HandleRewardBasedVideoOpened()
{
    Engine::Log::Info("AdmobPlugin: HandleRewardBasedVideoOpened event received");
    rewardState = RewardState::Playing;
}

void AdMob::HandleRewardBasedVideoRewarded()
{
    Engine::Log::Info("AdmobPlugin: HandleRewardBasedVideoRewarded event received");
    // The reward may come before or after the close. Before it, Playing becomes PlaySuccess and
    // the close makes it SuccessClose; after it, a FailedClose still in its grace turns into
    // SuccessClose directly.
    rewardState = rewardState == RewardState::FailedClose ? RewardState::SuccessClose : RewardState::PlaySuccess;
}

void AdMob::HandleRewardBasedVideoClosed()
{
    Engine::Log::Info("AdmobPlugin: HandleRewardBasedVideoClosed event received");
    rewardState = rewardState == RewardState::PlaySuccess ? RewardState::SuccessClose : RewardState::FailedClose;
}

void AdMob::ShowReward(Engine::Callback<void(bool)> onFinished)
{
    // Time left from an earlier failed video would otherwise shorten this one's grace.
    failedInterval = 0.0f;
    onRewardFinished = std::move(onFinished);
    if (!IsRewardReady()) {
        // With no ad loaded this normally leads to FailedClose, so the caller gets its false from
        // Update after the grace, not from inside this call.
        HandleRewardBasedVideoClosed();
        return;
    }
    rewardState = RewardState::Playing;
    Engine::Log::Info("AdmobPlugin: Show");
    _rewardedAd->Show();
}

} // namespace Client::Framework
