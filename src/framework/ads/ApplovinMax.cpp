#include "framework/ads/ApplovinMax.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/core/DeferredCalls.h"
#include "framework/sound/SoundManager.h"

namespace Client::Framework {

void ApplovinMax::Awake()
{
    SdkKey = Engine::Settings::GetString("MaxSdkKey");
    bannerID = Engine::Settings::GetString("MaxBannerID");
    rewordID = Engine::Settings::GetString("MaxRewardID");
    interstitialID = Engine::Settings::GetString("MaxInterstitialID");
}

void ApplovinMax::ShowReward(std::function<void(bool)> onFinished)
{
    if (onFinished) {
        onRewardFinished = std::move(onFinished);
    }
    Engine::Log::Info(std::string("IsRewardReady:") + "True");
}

void ApplovinMax::_TempMute(bool active)
{
    SoundManager::Instance().volume.SetTempMute(active);
}

void ApplovinMax::OnInterstitialDisplayedEvent()
{
    Engine::Log::Info("OnInterstitialDisplayedEvent");
    _TempMute(true);
}

void ApplovinMax::OnInterstitialDismissedEvent()
{
    Engine::Log::Info("OnInterstitialDismissedEvent");
    auto finished = std::move(onInterstitialFinished);
    onInterstitialFinished = [] {};
    finished();
    _TempMute(false);
}

void ApplovinMax::OnInterstitialLoadFailedEvent()
{
    Engine::Log::Info("OnInterstitialLoadFailedEvent");
    Engine::Ref<ApplovinMax> self(this);
    DeferredCalls::CallWaitForSeconds(3.0f, [self] {
        if (ApplovinMax* live = self.Get()) {
            live->LoadInterstitial();
        }
    });
}

void ApplovinMax::OnInterstitialFailedToDisplayEvent()
{
    Engine::Log::Info("OnInterstitialFailedToDisplayEvent");
}

void ApplovinMax::OnRewardedAdLoadedEvent()
{
    Engine::Log::Info("OnRewardedAdLoadedEvent");
}

void ApplovinMax::OnRewardedAdClickedEvent()
{
    Engine::Log::Info("OnRewardedAdClickedEvent");
}

void ApplovinMax::OnRewardedAdFailedEvent(int errorCode)
{
    Engine::Log::Info("OnRewardedAdFailedEvent:" + std::to_string(errorCode));
    Engine::Ref<ApplovinMax> self(this);
    DeferredCalls::CallWaitForSeconds(3.0f, [self] {
        if (ApplovinMax* live = self.Get()) {
            live->LoadRewardedAd();
        }
    });
}

void ApplovinMax::OnRewardedAdDismissedEvent()
{
    Engine::Log::Info("OnRewardedAdDismissedEvent");
    auto finished = std::move(onRewardFinished);
    onRewardFinished = [](bool) {};
    finished(false);
    _TempMute(false);
}

void ApplovinMax::OnRewardedAdFailedToDisplayEvent(int errorCode)
{
    Engine::Log::Info("RewardedAdFailedToDisplayEvent:" + std::to_string(errorCode));
    auto finished = std::move(onRewardFinished);
    onRewardFinished = [](bool) {};
    finished(false);
    _TempMute(false);
}

void ApplovinMax::OnRewardedAdDisplayedEvent()
{
    Engine::Log::Info("OnRewardedAdDisplayedEvent");
    _TempMute(true);
}

} // namespace Client::Framework
