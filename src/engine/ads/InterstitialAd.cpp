/*
 * Creates, loads and shows a full-screen ad; its load result and opening event come back through
 * the network's event queue.
 */
#include "engine/ads/InterstitialAd.h"

#include "engine/ads/AdLoading.h"
#include "engine/ads/AdNetwork.h"

namespace Engine {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unitId)
{
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unitId)));
}

void InterstitialAd::LoadAd()
{
    ScheduleAdLoad(shared_from_this());
}

void InterstitialAd::_FinishLoad(const std::string& error)
{
    if (destroyed) {
        return;
    }
    if (error.empty()) {
        isLoaded = true;
        OnAdLoaded();
    } else {
        OnAdFailedToLoad(error);
    }
}

void InterstitialAd::Show()
{
    // A second ad would overwrite the network's single full-screen slot, and the first would get
    // no close event.
    if (!IsLoaded() || !AdNetwork::showingFullScreen().empty()) {
        return;
    }
    // Another LoadAd must succeed before the next Show.
    isLoaded = false; // an ad is shown once
    AdNetwork::ShowFullScreen(shared_from_this());
    std::weak_ptr<InterstitialAd> self = weak_from_this();
    AdNetwork::Post(0.0f, [self] {
        if (auto ad = self.lock()) {
            ad->OnAdOpening();
        }
    });
}

} // namespace Engine
