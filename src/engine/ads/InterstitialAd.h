#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"

namespace Engine {

/// A full-screen ad shown at a break in play, closed by the player.
class InterstitialAd final : public std::enable_shared_from_this<InterstitialAd> {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string unitId);

    Callback<void()> OnAdLoaded;
    Callback<void(const std::string&)> OnAdFailedToLoad;
    Callback<void()> OnAdOpening;
    Callback<void()> OnAdClosed;

    void LoadAd();
    /// Shows it when loaded; otherwise nothing happens.
    void Show();
    void Destroy() { destroyed = true; }

    bool IsLoaded() const { return isLoaded && !destroyed; }
    bool destroyedAd() const { return destroyed; }
    const std::string& unitId() const { return unit; }

private:
    template <typename Ad> friend void ScheduleAdLoad(const std::shared_ptr<Ad>& ad);
    void _FinishLoad(const std::string& error);

    explicit InterstitialAd(std::string unitId)
        : unit(std::move(unitId))
    {
    }

    std::string unit;
    bool isLoaded = false;
    bool destroyed = false;
};

} // namespace Engine
