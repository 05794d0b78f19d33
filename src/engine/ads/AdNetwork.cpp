/*
 * Runs a simulated ad network on one shared state and one frame hook. Calls from the game and the
 * ad objects change that state or queue timed events; _Frame then delivers the due events, ends
 * the video, closes the full-screen ad and creates the overlay once there is something to draw. Ad
 * events are queued with weak pointers, so a waiting event does not keep its ad alive. _Close
 * queues the closing events and then clears the slot for the next ad.
 */
#include "engine/ads/AdNetwork.h"

#include <algorithm>
#include <type_traits>

#include "engine/ads/AdNetworkState.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

double _Now()
{
    return World::HasCurrent() ? World::Current().clock().realtime : 0.0;
}

bool _Pressed(const RectF& rect)
{
    // An empty rect means there is nothing to press; without this check a press exactly on its
    // corner would count as inside.
    if (rect.width <= 0.0f) {
        return false;
    }
    auto inside = [&rect](glm::vec2 screen) {
        // Input is bottom-left origin; the rect is top-left.
        const float guiY = static_cast<float>(Screen::height()) - screen.y;
        return screen.x >= rect.x && screen.x <= rect.x + rect.width && guiY >= rect.y && guiY <= rect.y + rect.height;
    };
    if (Input::RawGetMouseButtonDown(0) && inside(Input::RawMousePosition())) {
        return true;
    }
    for (int i = 0; i < Input::RawTouchCount(); ++i) {
        const auto& touch = Input::RawGetTouch(i);
        if (touch.phase == Input::TouchPhase::Began && inside(touch.position)) {
            return true;
        }
    }
    return false;
}

// Expects a full-screen ad to be up. The events are posted, not called, so they arrive on a later
// frame, when the slot is already free and a handler can show another ad.
void _Close()
{
    AdNetworkState& s = AdNetworkState::Get();
    Input::Release(AdNetworkState::CaptureId);
    if (s.kind == AdNetworkState::Kind::Interstitial) {
        std::weak_ptr<InterstitialAd> ad = s.interstitial;
        AdNetwork::Post(0.0f, [ad] {
            if (auto live = ad.lock()) {
                live->OnAdClosed();
            }
        });
    } else if (s.kind == AdNetworkState::Kind::Rewarded) {
        std::weak_ptr<RewardedAd> ad = s.rewarded;
        const bool watched = s.videoEnded;
        AdNetwork::Post(0.0f, [ad] {
            if (auto live = ad.lock()) {
                live->OnAdClosed();
            }
        });
        // With late rewards on, a watched video pays out this long after the close; one closed
        // early has watched false and queues no reward.
        if (watched && s.config.lateRewardSeconds > 0.0f) {
            AdNetwork::Post(s.config.lateRewardSeconds, [ad] {
                if (auto live = ad.lock()) {
                    live->OnUserEarnedReward();
                }
            });
        }
    }
    s.kind = AdNetworkState::Kind::None;
    // Drops the network's own hold on the ad: the game must keep a shared_ptr of its own to hear
    // the close events.
    s.interstitial.reset();
    s.rewarded.reset();
}

void _Frame()
{
    if (!World::HasCurrent()) {
        return;
    }
    AdNetworkState& s = AdNetworkState::Get();
    const double now = _Now();

    // Deliver what is due, in order; an event may post more.
    std::vector<AdNetworkState::Pending> due;
    // Events not yet due stay in front and due ones move to the back, both in posting order: with
    // A due at 1.0 and B, posted later, due at 0.5, a frame at 1.2 runs A first.
    auto split = std::stable_partition(
        s.queue.begin(), s.queue.end(), [now](const AdNetworkState::Pending& p) { return p.due > now; });
    std::move(split, s.queue.end(), std::back_inserter(due));
    s.queue.erase(split, s.queue.end());
    // The due events have left the queue before they run, because a handler's Post may reallocate
    // it; what it posts waits for the next frame.
    for (auto& pending : due) {
        pending.event();
    }

    // Shown at 10 with a 5 second video, the end falls on the first frame at or after 15. The
    // videoEnded flag makes this happen once per showing.
    if (s.kind == AdNetworkState::Kind::Rewarded && !s.videoEnded
        && now - s.shownAt >= static_cast<double>(s.config.videoSeconds)) {
        s.videoEnded = true;
        s.endedAt = now;
        if (s.config.lateRewardSeconds <= 0.0f) {
            std::weak_ptr<RewardedAd> ad = s.rewarded;
            AdNetwork::Post(0.0f, [ad] {
                if (auto live = ad.lock()) {
                    live->OnUserEarnedReward();
                }
            });
        }
    }
    if (s.kind != AdNetworkState::Kind::None) {
        // A running video has no closing time yet, and -1 fails the closeAt test below. One that
        // ended at 15 with autoCloseSeconds 1 closes at 16; the button works even mid-video.
        const double closeAt = s.kind == AdNetworkState::Kind::Interstitial
            ? s.shownAt + s.config.autoCloseSeconds
            : (s.videoEnded ? s.endedAt + s.config.autoCloseSeconds : -1.0);
        if (_Pressed(AdNetwork::closeButtonRect()) || (s.config.autoClose && closeAt >= 0.0 && now >= closeAt)) {
            _Close();
        }
    }

    // The overlay lives in the current world; a fresh world gets a new one.
    if (!s.overlay && (s.banner || s.kind != AdNetworkState::Kind::None)) {
        GameObject& object = GameObject::Create("AdNetworkOverlay");
        object.DontDestroyOnLoad();
        s.overlay = &object.AddComponent<AdOverlay>();
    }
}

} // namespace

AdNetworkState& AdNetworkState::Get()
{
    static AdNetworkState state;
    return state;
}

AdNetwork::Config AdNetwork::ConfigFromSettings()
{
    Config c;
    const nlohmann::json group = Settings::Get("adNetwork");
    if (!group.is_object()) {
        return c;
    }
    // Takes a value only when its JSON type fits, so a wrong type keeps the default: a "fill" of 1
    // is ignored because a bool field needs true or false.
    auto read = [&group](const char* key, auto& field) {
        auto it = group.find(key);
        if (it == group.end()) {
            return;
        }
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>) {
            if (it->is_boolean()) {
                field = it->template get<bool>();
            }
        } else if (it->is_number()) {
            field = it->template get<Field>();
        }
    };
    read("fill", c.fill);
    read("loadFailures", c.loadFailures);
    read("showFailure", c.showFailure);
    read("loadSeconds", c.loadSeconds);
    read("initializeSeconds", c.initializeSeconds);
    read("videoSeconds", c.videoSeconds);
    read("lateRewardSeconds", c.lateRewardSeconds);
    read("autoClose", c.autoClose);
    read("autoCloseSeconds", c.autoCloseSeconds);
    return c;
}

void AdNetwork::SetConfig(const Config& config)
{
    AdNetworkState::Get().config = config;
}

AdNetwork::Config& AdNetwork::config()
{
    return AdNetworkState::Get().config;
}

void AdNetwork::_EnsureRunning()
{
    AdNetworkState& s = AdNetworkState::Get();
    if (!s.hookInstalled) {
        s.hookInstalled = true;
        World::AddFrameStartHook(&_Frame);
    }
}

void AdNetwork::Initialize(Callback<void(const std::vector<AdapterStatus>&)> onComplete)
{
    _EnsureRunning();
    AdNetworkState& s = AdNetworkState::Get();
    if (s.initialized) {
        auto adapters = s.config.adapters;
        Post(0.0f, [onComplete, adapters] { onComplete(adapters); });
        return;
    }
    s.waiting.push_back(std::move(onComplete));
    if (s.initializing) {
        return;
    }
    s.initializing = true;
    Post(s.config.initializeSeconds, [] {
        AdNetworkState& state = AdNetworkState::Get();
        state.initialized = true;
        state.initializing = false;
        // The list is moved out before the calls, since a callback may call Initialize again;
        // initialized is already true, so that call is answered through Post.
        auto waiting = std::move(state.waiting);
        state.waiting.clear();
        for (auto& callback : waiting) {
            callback(state.config.adapters);
        }
    });
}

bool AdNetwork::initialized()
{
    return AdNetworkState::Get().initialized;
}

std::string AdNetwork::showingFullScreen()
{
    switch (AdNetworkState::Get().kind) {
    case AdNetworkState::Kind::Interstitial:
        return "interstitial";
    case AdNetworkState::Kind::Rewarded:
        return "rewarded";
    case AdNetworkState::Kind::None:
        break;
    }
    return "";
}

RectF AdNetwork::closeButtonRect()
{
    if (AdNetworkState::Get().kind == AdNetworkState::Kind::None) {
        return {};
    }
    const float size = 72.0f;
    return RectF{static_cast<float>(Screen::width()) - size - 24.0f, 24.0f, size, size};
}

RectF AdNetwork::bannerRect()
{
    const auto& banner = AdNetworkState::Get().banner;
    if (!banner || !banner->shown()) {
        return {};
    }
    const Screen::SafeArea safe = Screen::safeArea();
    const float width = banner->size().width * DeviceScale;
    const float height = banner->size().height * DeviceScale;
    const float x = safe.x + (safe.width - width) * 0.5f;
    // The safe area counts from the bottom, the GUI from the top. Height 1920, safe.y 60 and
    // safe.height 1760 put the lower edge at 1860, so a banner 108 high sits at y 1752 at the
    // bottom or 100 at the top.
    const float guiBottom = static_cast<float>(Screen::height()) - safe.y;
    const float y = banner->position() == BannerView::Position::Bottom
        ? guiBottom - height
        : static_cast<float>(Screen::height()) - (safe.y + safe.height);
    return RectF{x, y, width, height};
}

float AdNetwork::videoSecondsLeft()
{
    const AdNetworkState& s = AdNetworkState::Get();
    if (s.kind != AdNetworkState::Kind::Rewarded) {
        return 0.0f;
    }
    return std::max(0.0f, s.config.videoSeconds - static_cast<float>(_Now() - s.shownAt));
}

void AdNetwork::ResetForTests()
{
    AdNetworkState& s = AdNetworkState::Get();
    // The hook stays registered with World, so its flag must survive the reset or _Frame would be
    // added a second time.
    const bool hook = s.hookInstalled;
    Input::Release(AdNetworkState::CaptureId);
    s = AdNetworkState{};
    s.hookInstalled = hook;
}

void AdNetwork::Post(float delaySeconds, std::function<void()> event)
{
    _EnsureRunning();
    AdNetworkState::Get().queue.push_back({_Now() + std::max(0.0f, delaySeconds), std::move(event)});
}

std::string AdNetwork::NextLoadError()
{
    AdNetworkState& s = AdNetworkState::Get();
    // No fill is checked first, so it uses up none of the loadFailures. With loadFailures 2, two
    // loads fail and the third succeeds.
    if (!s.config.fill) {
        return "No fill.";
    }
    if (s.config.loadFailures > 0) {
        s.config.loadFailures -= 1;
        return "Network error: the simulated load failed.";
    }
    return "";
}

void AdNetwork::SetBanner(const std::shared_ptr<BannerView>& banner)
{
    AdNetworkState::Get().banner = banner;
}

// Does no checks of its own: the caller makes sure that the ad is loaded and no other is showing.
void AdNetwork::ShowFullScreen(const std::shared_ptr<InterstitialAd>& ad)
{
    AdNetworkState& s = AdNetworkState::Get();
    s.kind = AdNetworkState::Kind::Interstitial;
    s.interstitial = ad;
    s.rewarded.reset();
    s.shownAt = _Now();
    Input::Capture(AdNetworkState::CaptureId);
}

void AdNetwork::ShowFullScreen(const std::shared_ptr<RewardedAd>& ad)
{
    AdNetworkState& s = AdNetworkState::Get();
    s.kind = AdNetworkState::Kind::Rewarded;
    s.rewarded = ad;
    s.interstitial.reset();
    s.shownAt = _Now();
    // A flag left over from an earlier video would count this one as watched at once.
    s.videoEnded = false;
    Input::Capture(AdNetworkState::CaptureId);
}

} // namespace Engine
