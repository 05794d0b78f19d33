/*
 * Translates ad events into three effects: the game's sound is muted while an ad is displayed,
 * failed loads are tried again after a pause, and waiting callbacks receive their result.
 * ShowReward only stores its callback; the dismissed and failed-to-display handlers take it out
 * again. Awake reads the ids from the build's settings.
 */
#include "framework/ads/ApplovinMax.h"

#include <utility>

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

void ApplovinMax::ShowReward(Engine::Callback<void(bool)> onFinished)
{
    // An empty callback leaves one that is already waiting in place.
    if (!onFinished.empty()) {
        onRewardFinished = std::move(onFinished);
    }
    Engine::Log::Info(std::string("IsRewardReady:") + "True");
}

// Must be called in pairs: the displayed handlers turn the mute on, and the dismissed ones turn it
// off.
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
    // The member is emptied before the call, so a callback that stores a new one does not have it
    // wiped afterwards. Sound returns only after the callback has run.
    std::exchange(onInterstitialFinished, nullptr)();
    _TempMute(false);
}

void ApplovinMax::OnInterstitialLoadFailedEvent()
{
    Engine::Log::Info("OnInterstitialLoadFailedEvent");
    // The three-second wait keeps a load that fails at once from being repeated in a tight loop.
    DeferredCalls::CallWaitForSeconds(3.0f, {this, &ApplovinMax::LoadInterstitial});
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
    DeferredCalls::CallWaitForSeconds(3.0f, {this, &ApplovinMax::LoadRewardedAd});
}

void ApplovinMax::OnRewardedAdDismissedEvent()
{
    Engine::Log::Info("OnRewardedAdDismissedEvent");
    std::exchange(onRewardFinished, nullptr)(false);
    _TempMute(false);
}

void ApplovinMax::OnRewardedAdFailedToDisplayEvent(int errorCode)
{
    Engine::Log::Info("RewardedAdFailedToDisplayEvent:" + std::to_string(errorCode));
    // The waiting caller is answered here too, and the mute is lifted as after a dismissal.
    std::exchange(onRewardFinished, nullptr)(false);
    _TempMute(false);
}

void ApplovinMax::OnRewardedAdDisplayedEvent()
{
    Engine::Log::Info("OnRewardedAdDisplayedEvent");
    _TempMute(true);
}

} // namespace Client::Framework
