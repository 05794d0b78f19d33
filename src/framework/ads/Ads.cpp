/*
 * Passes each ad call to the adapter chosen by the static adsType, which is read anew on every
 * call, so it should be settled before Initialize: only the adapter chosen at that moment is
 * started.
 */
#include "framework/ads/Ads.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Settings.h"
#include "framework/ads/AdMob.h"
#include "framework/ads/ApplovinMax.h"

namespace Client::Framework {

void Ads::Initialize()
{
    // The simulated network's behaviour (fill, failures, video length) is a
    // setting of the build.
    if (Engine::Settings::Has("adNetwork")) {
        // Applied before an adapter starts, so that its first requests already run under these
        // settings.
        Engine::AdNetwork::SetConfig(Engine::AdNetwork::ConfigFromSettings());
    }
    if (adsType == AdsType::Admob) {
        AdMob::Instance().Initialize();
    } else {
        ApplovinMax::Instance().Initialize();
    }
}

void Ads::ShowBanner(bool active)
{
    if (adsType == AdsType::Admob) {
        AdMob::Instance().ShowBanner(active);
    }
}

bool Ads::IsInterstitialReady()
{
    return adsType == AdsType::Admob && AdMob::Instance().IsInterstitialReady();
}

void Ads::ShowInterstitial(Engine::Callback<void()> onCompleted)
{
    if (adsType == AdsType::Admob) {
        // Not forced, so interstitials shown through this facade keep the 120-second spacing.
        AdMob::Instance().ShowInterstitial(std::move(onCompleted), false);
    } else if (onCompleted) {
        // No interstitial is shown on this path, so the caller goes on at once.
        onCompleted();
    }
}

bool Ads::IsRewardReady()
{
    return adsType == AdsType::Max || AdMob::Instance().IsRewardReady();
}

void Ads::ShowReward(Engine::Callback<void(bool)> onCompleted)
{
    if (adsType == AdsType::Admob) {
        AdMob::Instance().ShowReward(std::move(onCompleted));
    } else {
        ApplovinMax::Instance().ShowReward(std::move(onCompleted));
    }
}

} // namespace Client::Framework
