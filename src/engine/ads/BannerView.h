/*
 * Holds a banner's flags, size and callbacks, which the network reads to decide whether and where
 * to draw it. Banners come from Create, because LoadAd uses shared_from_this and so needs a shared
 * owner.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdSize.h"
#include "engine/core/Callback.h"

namespace Engine {

/// A banner ad placed at the bottom of the safe area.
class BannerView final : public std::enable_shared_from_this<BannerView> {
public:
    enum class Position { Bottom, Top };

    static std::shared_ptr<BannerView> Create(std::string unitId, AdSize size, Position position);

    Callback<void()> OnBannerAdLoaded;
    Callback<void(const std::string&)> OnBannerAdLoadFailed;

    void LoadAd();
    void Show() { visible = true; }
    void Hide() { visible = false; }
    void Destroy();

    bool loaded() const { return isLoaded; }
    bool shown() const { return visible && isLoaded && !destroyed; }
    const AdSize& size() const { return adSize; }
    Position position() const { return place; }
    const std::string& unitId() const { return unit; }

private:
    template <typename Ad> friend void ScheduleAdLoad(const std::shared_ptr<Ad>& ad);
    void _FinishLoad(const std::string& error);

    BannerView(std::string unitId, AdSize size, Position position);

    std::string unit;
    AdSize adSize;
    Position place = Position::Bottom;
    bool isLoaded = false;
    // True from the start, so the banner appears as soon as it loads, unless Hide was called.
    bool visible = true;
    // Never cleared, so Show cannot bring a destroyed banner back.
    bool destroyed = false;
};

} // namespace Engine
