/*
 * Holds the callbacks and flags of a rewarded video; the network sends the reward and close
 * events, the ad itself the others.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"

namespace Engine {

/// A rewarded video: the reward is earned only when it is watched to its
/// end; closing it early earns nothing.
class RewardedAd final : public std::enable_shared_from_this<RewardedAd> {
public:
    static std::shared_ptr<RewardedAd> Create(std::string unitId);

    Callback<void()> OnAdLoaded;
    Callback<void(const std::string&)> OnAdFailedToLoad;
    Callback<void(const std::string&)> OnAdFailedToShow;
    Callback<void()> OnAdOpening;
    // Comes before OnAdClosed when lateRewardSeconds is 0, and after it when that is positive.
    Callback<void()> OnUserEarnedReward;
    Callback<void()> OnAdClosed;

    void LoadAd();
    void Show();
    // Takes nothing off the screen: it makes IsLoaded false and mutes a pending load, while an ad
    // already showing still sends its events.
    void Destroy() { destroyed = true; }

    bool IsLoaded() const { return isLoaded && !destroyed; }
    bool destroyedAd() const { return destroyed; }
    const std::string& unitId() const { return unit; }

private:
    template <typename Ad> friend void ScheduleAdLoad(const std::shared_ptr<Ad>& ad);
    void _FinishLoad(const std::string& error);

    friend class AdNetwork;
    explicit RewardedAd(std::string unitId)
        : unit(std::move(unitId))
    {
    }

    std::string unit;
    bool isLoaded = false;
    bool destroyed = false;
};

} // namespace Engine
