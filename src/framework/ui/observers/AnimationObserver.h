#pragma once

#include <functional>
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/SystemBehaviour.h"

namespace Engine {
class Animator;
}

namespace Client::Framework {

/// Plays named states of the object's animation state machine and answers
/// the events its clips fire.
///
/// The runner, the opening scene, animated dialogs and tap effects play
/// through it: `PlayTransition` sets the trigger of a key, `Play` enters the
/// state of that name at once; the clips' "AnimationEnd" event reports the
/// end through `onCompleted`.
class AnimationObserver : public SystemBehaviour, public Engine::IAnimationEventReceiver {
public:
    /// The clip events answered besides "KeyFrame", "ActiveFalse" and
    /// "ActiveTrue".
    enum class Key { AnimationEnd = 0, PlaySE = 1 };
    using Callback = Engine::Callback<void()>;
    using KeyFrameCallback = Engine::Callback<void(const std::string&)>;

    AnimationObserver() = default;
    ~AnimationObserver() override = default;

    /// The key played last; empty at first.
    std::string currentAnimationKey;
    KeyFrameCallback keyFrameNotify;
    Callback onCompleted;

    /// Unless `key` is already current (and not `force`): resets the
    /// current key's trigger, makes `key` current and sets its trigger.
    void PlayTransition(const std::string& key, bool force = false);
    /// Keeps the given callbacks (an empty one keeps the previous), then as
    /// above.
    void PlayTransition(const std::string& key, Callback completed, bool force = false);
    void PlayTransition(
        const std::string& key, KeyFrameCallback keyFrameFunction, Callback completed, bool force = false);

    /// Makes `key` current and plays its state from the start on the first
    /// layer.
    void Play(const std::string& key);
    void Play(const std::string& key, Callback completed);
    void Play(const std::string& key, KeyFrameCallback keyFrameFunction, Callback completed);

    // --- clip events ---------------------------------------------------------
    void KeyFrame(const std::string& key);
    /// Calls `onCompleted`, which stays set.
    void AnimationEnd();
    /// Plays the sound effect `key` without an interval.
    void PlaySE(const std::string& key);
    void ActiveFalse();
    void ActiveTrue();
    void OnAnimationEvent(const std::string& function, const std::string& stringParameter) override;

    /// The object's state machine (on the object or below it), looked up
    /// once; null, with a log line, when there is none.
    Engine::Animator* animator();

private:
    void _Keep(KeyFrameCallback keyFrameFunction, Callback completed);

    Engine::Ref<Engine::Animator> _animator;
    bool lookedUp = false;
};

} // namespace Client::Framework
