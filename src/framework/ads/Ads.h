#pragma once

#include <functional>

#include "engine/core/Callback.h"

namespace Client::Framework {

/// The ads facade: hides which network adapter serves the game.
class Ads final {
public:
    enum class AdsType : int { Admob = 0, Max = 1 };
    static inline AdsType adsType = AdsType::Admob;

    static void Initialize();
    static void ShowBanner(bool active);
    static bool IsInterstitialReady();
    /// The callback runs once: at once when nothing is shown, after the close
    /// when an ad is shown; a call made while an interstitial is on screen is
    /// dropped without its callback.
    static void ShowInterstitial(Engine::Callback<void()> onCompleted);
    static bool IsRewardReady();
    /// `onCompleted(true)` only when the reward was earned.
    static void ShowReward(Engine::Callback<void(bool)> onCompleted);
};

} // namespace Client::Framework
