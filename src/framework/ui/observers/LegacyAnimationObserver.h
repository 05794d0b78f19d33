#pragma once

#include <functional>
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/SystemBehaviour.h"

namespace Engine {
class Animation;
}

namespace Client::Framework {

/// Plays clips of the object's simple clip player with cross-fades and
/// reports, once, when the current clip stops playing.
class LegacyAnimationObserver : public SystemBehaviour, public Engine::IAnimationEventReceiver {
public:
    using Callback = Engine::Callback<void()>;
    using KeyFrameCallback = Engine::Callback<void(const std::string&)>;
    /// The clip events answered besides "KeyFrame", "ActiveFalse" and
    /// "ActiveTrue".
    enum class Key { AnimationEnd = 0, PlaySE = 1 };

    LegacyAnimationObserver() = default;
    ~LegacyAnimationObserver() override = default;

    KeyFrameCallback keyFrameNotify;
    /// The pending end report; empty when none is pending.
    Callback onCompleted;
    std::string currentAnimationKey;

    /// When `force` or `key` is not current: forgets the pending end report,
    /// makes `key` current and cross-fades to its clip.
    void PlayTransition(const std::string& key, bool force = false);
    /// As above, then keeps the given callbacks (also when the transition
    /// did nothing; an empty one keeps the previous).
    void PlayTransition(const std::string& key, Callback completed, bool force = false);
    void PlayTransition(
        const std::string& key, KeyFrameCallback keyFrameFunction, Callback completed, bool force = false);

    // --- clip events ---------------------------------------------------------
    void KeyFrame(const std::string& key);
    /// Logs "AnimationEnd", then calls `onCompleted` when one is set.
    void AnimationEnd();
    /// Plays the sound effect `key` without an interval.
    void PlaySE(const std::string& key);
    void ActiveFalse();
    void ActiveTrue();
    void OnAnimationEvent(const std::string& function, const std::string& stringParameter) override;

    /// Reports the end of the current clip once it no longer plays.
    void Update() override;

    /// The object's clip player (on the object or below it), looked up once;
    /// null, with a log line, when there is none.
    Engine::Animation* animation();

private:
    void _Keep(KeyFrameCallback keyFrameFunction, Callback completed);

    Engine::Ref<Engine::Animation> _animation;
    bool lookedUp = false;
};

} // namespace Client::Framework
