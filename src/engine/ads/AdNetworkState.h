#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace Engine {

class AdOverlay;

/// What the simulated network holds between frames (shared by the network,
/// its ad objects and its overlay).
struct AdNetworkState {
    static constexpr int CaptureId = 0x4144; // "AD"
    enum class Kind { None, Interstitial, Rewarded };
    struct Pending {
        double due = 0.0;
        std::function<void()> event;
    };

    static AdNetworkState& Get();

    AdNetwork::Config config;
    bool hookInstalled = false;
    bool initialized = false;
    bool initializing = false;
    std::vector<Callback<void(const std::vector<AdNetwork::AdapterStatus>&)>> waiting;
    std::vector<Pending> queue;
    std::shared_ptr<BannerView> banner;
    Kind kind = Kind::None;
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewarded;
    double shownAt = 0.0;
    bool videoEnded = false;
    double endedAt = 0.0;
    Ref<AdOverlay> overlay;
};

} // namespace Engine
