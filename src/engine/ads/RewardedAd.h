#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// A rewarded video: the reward is earned only when it is watched to its
/// end; closing it early earns nothing.
class RewardedAd final : public std::enable_shared_from_this<RewardedAd> {
public:
    static std::shared_ptr<RewardedAd> Create(std::string unitId);

    std::function<void()> OnAdLoaded = [] {};
    std::function<void(const std::string&)> OnAdFailedToLoad = [](const std::string&) {};
    std::function<void(const std::string&)> OnAdFailedToShow = [](const std::string&) {};
    std::function<void()> OnAdOpening = [] {};
    std::function<void()> OnUserEarnedReward = [] {};
    std::function<void()> OnAdClosed = [] {};

    void LoadAd();
    void Show();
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
