#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Sequence;
class TweenManager;

/// A value that changes over time: the common timing of single tweens
/// (`Tweener`) and of sequences (`Sequence`).
///
/// The state is a pure function of the elapsed time: after the delay, cycle
/// k of the loops shows ease(clamp(local / duration)), mirrored on the odd
/// cycles of a yoyo loop. The manager only adds the frame time to the
/// elapsed time, so jumping to a time and stepping to it give the same
/// picture.
///
/// Tweens are owned by the `TweenManager` (or by the sequence they were
/// placed in) and handed out by reference; keep an `Engine::Ref<Tween>` to
/// hold on to one: it reads null once the tween was killed and removed.
class Tween : public Object, public std::enable_shared_from_this<Tween> {
public:
    enum class LoopType { Restart, Yoyo };
    using Callback = Engine::Callback<void()>;

    ~Tween() override = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings (chainable) ----------------------------------------------
    Tween& SetEase(Ease::Type type);
    /// Seconds to wait before the first cycle; replayed by `Restart`.
    Tween& SetDelay(float seconds);
    /// Number of cycles; -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Steps with the unscaled frame time, so slow motion and a paused game
    /// clock do not hold it back.
    Tween& SetIgnoreTimeScale(bool ignore);
    /// With auto-kill off a completed tween stays in the manager and can be
    /// restarted.
    Tween& SetAutoKill(bool autoKill);
    /// Binds the tween's life to `owner`: once the owner is destroyed the
    /// tween is killed without completing, and `TweenManager::Kill(owner)`
    /// finds it. The object a factory tweens (a transform's object, a colour
    /// target's component) stays bound as well: its tween never outlives it.
    Tween& SetLink(const Object& owner);

    /// When the first cycle begins (after the delay).
    Tween& OnStart(Callback callback);
    /// After every change of the value.
    Tween& OnUpdate(Callback callback);
    /// Once the last cycle has ended.
    Tween& OnComplete(Callback callback);
    /// When the manager removes the tween (completed, killed, or owner gone).
    Tween& OnKill(Callback callback);

    // --- control -----------------------------------------------------------
    void Pause();
    void Play();
    /// Back to the start values and playing again; with `includeDelay` the
    /// delay is waited again.
    void Restart(bool includeDelay = true);
    /// Jumps to the end (calling the completion callback); tweens that loop
    /// forever cannot complete.
    void Complete();
    /// Stops the tween for good, after completing it when asked.
    void Kill(bool complete = false);
    /// Jumps to `seconds` of elapsed time (delay included).
    void Goto(float seconds);

    // --- state -------------------------------------------------------------
    /// Not killed.
    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return !killed && playing && !completed; }
    bool IsComplete() const { return completed; }
    /// Placed in a sequence, which drives it.
    bool IsNested() const { return parent != nullptr; }
    float delay() const { return delaySeconds; }
    Ease::Type ease() const { return easeType; }
    int loops() const { return loopCount; }
    bool ignoreTimeScale() const { return unscaled; }
    /// Elapsed seconds since the (re)start, delay included.
    float elapsed() const { return static_cast<float>(elapsedSeconds); }
    /// Seconds of one cycle.
    float Duration() const { return _CycleDuration(); }
    /// Delay plus every cycle; for a tween that loops forever, one cycle.
    float FullDuration() const;
    /// The object the tween is linked to, or null.
    const Object* link() const { return linkKey; }
    /// Whether the linked object and the tweened object (when there are
    /// such) still live.
    bool linkAlive() const { return (!hasLink || !linkLife.expired()) && (!hasTarget || !targetLife.expired()); }
    /// Whether `owner` is the linked or the tweened object.
    bool IsOwnedBy(const Object& owner) const { return linkKey == &owner || targetKey == &owner; }

protected:
    Tween() = default;

    /// Seconds of one cycle.
    virtual float _CycleDuration() const = 0;
    /// Captures the start values, once, when the first cycle begins.
    virtual void _Startup() { }
    /// Shows cycle `cycle` at eased progress `t`.
    virtual void _Render(int cycle, float t) = 0;
    /// Shows the start values again (a restart, or a sequence rewinding).
    virtual void _Rewind() = 0;

private:
    friend class Sequence;
    friend class TweenManager;
    friend class Tweens;
    /// The object whose values the tween writes.
    void _SetTarget(const Object& target);
    /// Moves to `seconds` of elapsed time and fires the callbacks it passes.
    void _Goto(double seconds);

    Ease::Type easeType = Ease::Default;
    float delaySeconds = 0.0f;
    int loopCount = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool hasLink = false;
    std::weak_ptr<int> linkLife;
    const Object* linkKey = nullptr;
    bool hasTarget = false;
    std::weak_ptr<int> targetLife;
    const Object* targetKey = nullptr;

    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    Callback onKill;

    // Double: a float sum of frame times drifts by whole frames over a long
    // loop, and a one-second tween must end on frame 60 at 60 fps.
    double elapsedSeconds = 0.0;
    bool started = false;
    bool rewound = true;
    bool completed = false;
    bool playing = true;
    bool killed = false;
    int createdFrame = 0;
    Sequence* parent = nullptr;
};

} // namespace Engine
