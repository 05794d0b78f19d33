#include "framework/ads/AdMob.h"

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
    step = Step::Initializing;
    Engine::Ref<AdMob> self(this);
    Engine::AdNetwork::Initialize([self](const std::vector<Engine::AdNetwork::AdapterStatus>& adapters) {
        for (const auto& adapter : adapters) {
            Engine::Log::Info("Adapter: " + adapter.name + (adapter.ready ? " is initialized." : " not ready."));
        }
        if (AdMob* live = self.Get()) {
            live->step = Step::Initialized;
        }
    });
    initilaized = true;
}

void AdMob::Update()
{
    if (step == Step::Initialized) {
        RequestBanner();
        Engine::Log::Info("Requesting App OpenAd.");
        RequestInterstitial();
        RequestRewardBasedVideo();
        step = Step::Ready;
        return;
    }
    if (step != Step::Ready) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    if (interstitialTimer > 0.0f) {
        interstitialTimer -= dt;
    }
    switch (rewardState) {
    case RewardState::None:
    case RewardState::LoadFailed:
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

void AdMob::_Report(bool result)
{
    auto finished = std::move(onRewardFinished);
    onRewardFinished = [](bool) {};
    if (finished) {
        finished(result);
    }
    RequestRewardBasedVideo();
}

void AdMob::OnApplicationPause(bool paused)
{
    if (paused) {
        return;
    }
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
    if (banner) {
        banner->Destroy();
        banner.reset();
    }
    const Engine::Screen::SafeArea safe = Engine::Screen::safeArea();
    const float width = safe.width > 0.0f ? safe.width : static_cast<float>(Engine::Screen::width());
    banner = Engine::BannerView::Create(BannerID,
        Engine::AdSize::CurrentOrientationAnchoredAdaptive(width / Engine::AdNetwork::DeviceScale),
        Engine::BannerView::Position::Bottom);
    Engine::Ref<AdMob> self(this);
    banner->OnBannerAdLoaded = [self] {
        if (AdMob* live = self.Get()) {
            live->ShowBanner(true);
        }
    };
    banner->LoadAd();
}

void AdMob::RequestInterstitial()
{
    Engine::Log::Info("AdMob.RequestInterstitial");
    interstitial = Engine::InterstitialAd::Create(InterstitialID);
    Engine::Ref<AdMob> self(this);
    interstitial->OnAdFailedToLoad = [self](const std::string& message) {
        Engine::Log::Info("OnAdFailedToLoad:" + message);
        if (AdMob* live = self.Get()) {
            live->interstitialState = InterstitialState::LoadFailed;
        }
    };
    interstitial->OnAdLoaded = [self] {
        Engine::Log::Info("OnAdLoaded:");
        if (AdMob* live = self.Get()) {
            live->interstitialState = InterstitialState::Loaded;
        }
    };
    interstitial->OnAdClosed = [self] {
        Engine::Log::Info("AdMob Close Interstitial!!!!");
        if (AdMob* live = self.Get()) {
            live->ReLoadAdMobInterstitial();
        }
    };
    interstitialState = InterstitialState::Loading;
    interstitial->LoadAd();
}

void AdMob::ReLoadAdMobInterstitial()
{
    Engine::Log::Info("ReLoadAdMobInterstitial");
    if (interstitial) {
        interstitial->Destroy();
    }
    RequestInterstitial();
    auto closed = std::move(onInterstitialClosed);
    onInterstitialClosed = [] {};
    if (closed) {
        closed();
    }
}

void AdMob::ShowInterstitial(std::function<void()> onClosed, bool force)
{
    if (!onClosed) {
        onClosed = [] {};
    }
    if (interstitialState == InterstitialState::Showing) {
        return;
    }
    if ((force || interstitialTimer <= 0.0f) && initilaized) {
        if (interstitialState == InterstitialState::Loaded && interstitial) {
            onInterstitialClosed = std::move(onClosed);
            interstitialState = InterstitialState::Showing;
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
    return rewardState == RewardState::Playing || rewardState == RewardState::PlaySuccess
        || rewardState == RewardState::PlayFailed;
}

void AdMob::RequestRewardBasedVideo()
{
    if (_rewardedAd) {
        _rewardedAd->Destroy();
    }
    _rewardedAd = Engine::RewardedAd::Create(RewardID);
    Engine::Ref<AdMob> self(this);
    auto with = [self](auto member) {
        return [self, member] {
            if (AdMob* live = self.Get()) {
                (live->*member)();
            }
        };
    };
    _rewardedAd->OnAdLoaded = with(&AdMob::HandleRewardBasedVideoLoaded);
    _rewardedAd->OnAdOpening = with(&AdMob::HandleRewardBasedVideoOpened);
    _rewardedAd->OnUserEarnedReward = with(&AdMob::HandleRewardBasedVideoRewarded);
    _rewardedAd->OnAdClosed = with(&AdMob::HandleRewardBasedVideoClosed);
    _rewardedAd->OnAdFailedToLoad = [self](const std::string& message) {
        if (AdMob* live = self.Get()) {
            live->HandleRewardBasedVideoFailedToLoad(message);
        }
    };
    _rewardedAd->OnAdFailedToShow = [self](const std::string& message) {
        if (AdMob* live = self.Get()) {
            live->HandleRewardedAdFailedToShow(message);
        }
    };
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
    rewardState = RewardState::LoadFailed;
    auto finished = std::move(onRewardFinished);
    onRewardFinished = [](bool) {};
    if (finished) {
        finished(false);
    }
}

void AdMob::HandleRewardBasedVideoOpened()
{
    Engine::Log::Info("AdmobPlugin: HandleRewardBasedVideoOpened event received");
    rewardState = RewardState::Playing;
}

void AdMob::HandleRewardBasedVideoRewarded()
{
    Engine::Log::Info("AdmobPlugin: HandleRewardBasedVideoRewarded event received");
    rewardState = rewardState == RewardState::FailedClose ? RewardState::SuccessClose : RewardState::PlaySuccess;
}

void AdMob::HandleRewardBasedVideoClosed()
{
    Engine::Log::Info("AdmobPlugin: HandleRewardBasedVideoClosed event received");
    rewardState = rewardState == RewardState::PlaySuccess ? RewardState::SuccessClose : RewardState::FailedClose;
}

void AdMob::ShowReward(std::function<void(bool)> onFinished)
{
    failedInterval = 0.0f;
    onRewardFinished = onFinished ? std::move(onFinished) : [](bool) {};
    if (!IsRewardReady()) {
        HandleRewardBasedVideoClosed();
        return;
    }
    rewardState = RewardState::Playing;
    Engine::Log::Info("AdmobPlugin: Show");
    _rewardedAd->Show();
}

} // namespace Client::Framework
