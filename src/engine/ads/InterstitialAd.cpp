#include "engine/ads/InterstitialAd.h"

#include "engine/ads/AdNetwork.h"

namespace Engine {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unitId)
{
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unitId)));
}

void InterstitialAd::LoadAd()
{
    std::weak_ptr<InterstitialAd> self = weak_from_this();
    const std::string error = AdNetwork::NextLoadError();
    AdNetwork::Post(AdNetwork::config().loadSeconds, [self, error] {
        auto ad = self.lock();
        if (!ad || ad->destroyed) {
            return;
        }
        if (error.empty()) {
            ad->isLoaded = true;
            ad->OnAdLoaded();
        } else {
            ad->OnAdFailedToLoad(error);
        }
    });
}

void InterstitialAd::Show()
{
    if (!IsLoaded() || !AdNetwork::showingFullScreen().empty()) {
        return;
    }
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
