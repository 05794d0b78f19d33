/*
 * Makes a banner, puts it in the network's single banner slot and turns the outcome of a queued
 * load into a state change and a callback.
 */
#include "engine/ads/BannerView.h"

#include "engine/ads/AdLoading.h"
#include "engine/ads/AdNetwork.h"

namespace Engine {

BannerView::BannerView(std::string unitId, AdSize size, Position position)
    : unit(std::move(unitId))
    , adSize(size)
    , place(position)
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
    ScheduleAdLoad(shared_from_this());
}

void BannerView::_FinishLoad(const std::string& error)
{
    // Destroy does not cancel a queued load; its outcome is dropped here without a callback.
    if (destroyed) {
        return;
    }
    if (error.empty()) {
        isLoaded = true;
        OnBannerAdLoaded();
    } else {
        OnBannerAdLoadFailed(error);
    }
}

void BannerView::Destroy()
{
    destroyed = true;
    visible = false;
}

} // namespace Engine
