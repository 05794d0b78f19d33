/*
 * Creates, loads and shows a rewarded video. Show either hands the ad to the network or reports a
 * failure, and both outcomes reach the game as queued events.
 */
#include "engine/ads/RewardedAd.h"

#include "engine/ads/AdLoading.h"
#include "engine/ads/AdNetwork.h"

namespace Engine {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unitId)
{
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unitId)));
}

void RewardedAd::LoadAd()
{
    ScheduleAdLoad(shared_from_this());
}

void RewardedAd::_FinishLoad(const std::string& error)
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

void RewardedAd::Show()
{
    std::weak_ptr<RewardedAd> self = weak_from_this();
    // Posted rather than called, so the failure handler does not run inside the caller's own Show.
    auto fail = [self](std::string message) {
        AdNetwork::Post(0.0f, [self, message] {
            if (auto ad = self.lock()) {
                ad->OnAdFailedToShow(message);
            }
        });
    };
    if (!IsLoaded()) {
        fail("The ad is not ready to be shown.");
        return;
    }
    // This failure leaves isLoaded true, so the same ad can be tried again; a successful show uses
    // it up.
    if (AdNetwork::config().showFailure || !AdNetwork::showingFullScreen().empty()) {
        fail("Internal error: the simulated ad could not be shown.");
        return;
    }
    isLoaded = false;
    AdNetwork::ShowFullScreen(shared_from_this());
    AdNetwork::Post(0.0f, [self] {
        if (auto ad = self.lock()) {
            ad->OnAdOpening();
        }
    });
}

} // namespace Engine
