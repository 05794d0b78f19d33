#include "engine/ads/BannerView.h"

#include "engine/ads/AdNetwork.h"

namespace Engine {

BannerView::BannerView(std::string unitId, AdSize size, Position position)
    : unit(std::move(unitId)), adSize(size), place(position)
{
}

std::shared_ptr<BannerView> BannerView::Create(std::string unitId, AdSize size, Position position)
{
    std::shared_ptr<BannerView> banner(new BannerView(std::move(unitId), size, position));
    AdNetwork::SetBanner(banner);
    return banner;
}

void BannerView::LoadAd()
{
    std::weak_ptr<BannerView> self = weak_from_this();
    const std::string error = AdNetwork::NextLoadError();
    AdNetwork::Post(AdNetwork::config().loadSeconds, [self, error] {
        auto banner = self.lock();
        if (!banner || banner->destroyed) {
            return;
        }
        if (error.empty()) {
            banner->isLoaded = true;
            banner->OnBannerAdLoaded();
        } else {
            banner->OnBannerAdLoadFailed(error);
        }
    });
}

void BannerView::Destroy()
{
    destroyed = true;
    visible = false;
}

} // namespace Engine
