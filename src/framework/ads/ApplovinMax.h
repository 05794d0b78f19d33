#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "framework/core/GameSingleton.h"

namespace Client::Framework {

/// The second ad-network adapter. In this build no SDK is wired to it: its
/// load and show operations do nothing and only the event handlers exist,
/// ready for a build that selects it.
class ApplovinMax final : public GameSingleton<ApplovinMax> {
public:
    Engine::Callback<void()> onInterstitialFinished;
    Engine::Callback<void(bool)> onRewardFinished;
    std::string SdkKey;
    std::string bannerID;
    std::string rewordID;
    std::string interstitialID;
    bool initialized = false;

    void Awake() override;
    void Initialize() override { initialized = true; }
    void ShowReward(Engine::Callback<void(bool)> onFinished);

    void OnInterstitialDisplayedEvent();
    void OnInterstitialDismissedEvent();
    void OnInterstitialLoadFailedEvent();
    void OnInterstitialFailedToDisplayEvent();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdClickedEvent();
    void OnRewardedAdFailedEvent(int errorCode);
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdFailedToDisplayEvent(int errorCode);
    void OnRewardedAdDisplayedEvent();

    void LoadInterstitial() { Engine::Log::Info("LoadInterstitial"); }
    void LoadRewardedAd() { Engine::Log::Info("LoadRewardedAd"); }

private:
    static void _TempMute(bool active);
};

} // namespace Client::Framework
