/*
 * Holds the state shared by the ad events, the per-frame Update and the game's calls. Each ad
 * format has its own ad object, and the interstitial and the rewarded video also have a state, a
 * timer and a waiting callback. Step covers the start-up that comes before all of them. The Show
 * methods store a callback, and a later close, failure or Update hands it back.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "framework/core/GameSingleton.h"

namespace Engine {
// Declarations are enough for the shared_ptr members, which keeps the ad headers out of every file
// that includes this one.
class BannerView;
class InterstitialAd;
class RewardedAd;
} // namespace Engine

namespace Client::Framework {

/// The working ad-network adapter: the banner, interstitials with their
/// 120-second spacing, and rewarded videos with their reload and reward
/// grace rules.
class AdMob final : public GameSingleton<AdMob> {
public:
    // Initialized lasts only until the next Update, which requests the first ads and moves on to
    // Ready.
    enum class Step : int { Initializing = 0, Initialized = 1, Ready = 2 };
    enum class InterstitialState : int { None = 0, Loading = 1, Loaded = 2, Showing = 3, LoadFailed = 4 };
    // A rewarded video normally goes Loading, Loaded, Playing, PlaySuccess, SuccessClose; closed
    // without a reward it goes from Playing to FailedClose.
    enum class RewardState : int {
        None = 0,
        Initalised = 1,
        Loading = 2,
        LoadFailed = 3,
        Loaded = 4,
        Playing = 5,
        PlaySuccess = 6,
        PlayFailed = 7,
        SuccessClose = 8,
        FailedClose = 9,
        Finished = 10,
    };

    std::string AppID;
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardID;
    Engine::Callback<void()> onInterstitialClosed;
    // True once Initialize has been called, even if the network has not answered yet; step tells
    // when it has.
    bool initilaized = false;
    InterstitialState interstitialState = InterstitialState::None;
    static constexpr float InterstitialInterval = 120.0f;
    // Seconds until an unforced interstitial may show again. It starts at zero, so the first one
    // is not held back.
    float interstitialTimer = 0.0f;
    RewardState rewardState = RewardState::None;
    std::shared_ptr<Engine::RewardedAd> _rewardedAd;
    static constexpr int RewardInterval = 180;
    static constexpr float ReloadInterval = 20.0f;
    // Seconds gathered towards ReloadInterval while the reward state is None or LoadFailed.
    float interval = 0.0f;
    // Seconds since a close without a reward; above 0.1 the result is final.
    float failedInterval = 0.0f;
    Engine::Callback<void(bool)> onRewardFinished;
    Step step = Step::Initializing;
    std::shared_ptr<Engine::BannerView> banner;
    std::shared_ptr<Engine::BannerView> bigBanner;
    std::shared_ptr<Engine::InterstitialAd> interstitial;
    bool forceHideOpenAd = false;
    bool isShowingAppOpenAd = false;

    void Awake() override;
    void Initialize() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void ShowBanner(bool active);
    void ShowInterstitial(Engine::Callback<void()> onClosed, bool force = false);
    bool IsInterstitialReady() const { return interstitialState == InterstitialState::Loaded; }
    bool IsInterstitialShow() const { return interstitialState == InterstitialState::Showing; }
    // Asks the ad object itself, unlike IsInterstitialReady, which reads the recorded state.
    bool IsRewardReady() const;
    bool IsRewardShow() const;
    void ShowReward(Engine::Callback<void(bool)> onFinished);
    void ShowBigBanner(bool /*active*/) { }
    void RequestBigBanner() { }
    void MediationTest() { }

    void RequestBanner();
    void RequestInterstitial();
    void ReLoadAdMobInterstitial();
    void RequestRewardBasedVideo();

    // The rewarded ad's event handlers.
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

private:
    void _Report(bool result);
};

} // namespace Client::Framework
