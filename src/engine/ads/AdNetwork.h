#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/render/RectF.h"

namespace Engine {

class BannerView;
class InterstitialAd;
class RewardedAd;

/// The simulated ad network: shaped like a mobile ad SDK (initialisation
/// with adapter reports, an adaptive banner, interstitials and rewarded
/// videos with their events), drawn as real overlays on the game.
///
/// Fill, load and show failures, the video length and late reward events are
/// configurable, so every path of an adapter's state machine can be driven.
/// Every event reaches the game at the start of a frame on the main thread,
/// as a real SDK's callbacks are marshalled to the game thread; timings run
/// on the world's real-time clock, so fixed-step runs replay exactly.
class AdNetwork final {
public:
    struct AdapterStatus {
        std::string name;
        bool ready = false;
    };

    struct Config {
        /// Whether the network has ads at all ("No fill" otherwise).
        bool fill = true;
        /// The next N loads, of any format, fail.
        int loadFailures = 0;
        /// Every full-screen show fails with "Internal error".
        bool showFailure = false;
        /// Seconds a load takes.
        float loadSeconds = 0.5f;
        /// Seconds the network takes to initialise.
        float initializeSeconds = 0.2f;
        /// Length of a rewarded video.
        float videoSeconds = 5.0f;
        /// When above 0, the reward event of a watched video arrives this
        /// long after the close instead of at the end of the video.
        float lateRewardSeconds = 0.0f;
        /// Full-screen ads close by themselves (headless runs, the bot): an
        /// interstitial after `autoCloseSeconds`, a video that long after its
        /// end.
        bool autoClose = false;
        float autoCloseSeconds = 1.0f;
        std::vector<AdapterStatus> adapters{{"GADMobileAds", true}, {"SimMediationAdapter", false}};
    };

    /// Reads the "adNetwork" object of the settings (keys as the fields
    /// above); missing keys keep the defaults.
    static Config ConfigFromSettings();
    static void SetConfig(const Config& config);
    static Config& config();

    /// Starts the network; `onComplete` gets the adapter reports once it is
    /// ready. A second call only reports again.
    static void Initialize(Callback<void(const std::vector<AdapterStatus>&)> onComplete);
    static bool initialized();

    /// The full-screen ad on top, if any ("interstitial", "rewarded" or "").
    static std::string showingFullScreen();
    /// Where the close button of the full-screen ad is, in GUI coordinates
    /// (top-left origin); an empty rect when none can be pressed.
    static RectF closeButtonRect();
    /// Where the banner is drawn (GUI coordinates); empty when hidden.
    static RectF bannerRect();
    /// Seconds left of the rewarded video on screen (0 when none).
    static float videoSecondsLeft();

    /// Design pixels per density-independent unit of this simulated device.
    static constexpr float DeviceScale = 2.0f;

    /// Forgets everything (a fresh world in tests).
    static void ResetForTests();

    // --- used by the ad objects ------------------------------------------
    /// Runs `event` at the start of the first frame at least `delaySeconds`
    /// of real time from now.
    static void Post(float delaySeconds, std::function<void()> event);
    /// Consumes one load attempt: empty when it succeeds, else the error.
    static std::string NextLoadError();
    static void SetBanner(const std::shared_ptr<BannerView>& banner);
    static void ShowFullScreen(const std::shared_ptr<InterstitialAd>& ad);
    static void ShowFullScreen(const std::shared_ptr<RewardedAd>& ad);

private:
    static void _EnsureRunning();
};

} // namespace Engine
