/*
 * Turns elapsed seconds into a cycle, an eased progress and callbacks. The public controls set
 * flags or jump through _Goto, which holds the timing: it waits out the delay, captures the start
 * values, renders and detects the end. Controls refuse a tween that has a parent, since the
 * sequence drives its time. A kill only sets a flag here; the manager later removes the tween and
 * calls onKill.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

Tween& Tween::SetEase(Ease::Type type)
{
    easeType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delaySeconds = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    // Any negative count is stored as -1 for endless, and 0 becomes 1.
    loopCount = count < 0 ? -1 : std::max(1, count);
    loopType = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    unscaled = ignore;
    return *this;
}

Tween& Tween::SetAutoKill(bool value)
{
    autoKill = value;
    return *this;
}

Tween& Tween::SetLink(const Object& owner)
{
    // The key is a bare address used for matching in IsOwnedBy; the token tells whether the owner
    // still lives.
    hasLink = true;
    linkLife = owner.lifeToken();
    linkKey = &owner;
    return *this;
}

void Tween::_SetTarget(const Object& target)
{
    // Kept apart from the link so that SetLink can't replace it; the tween dies when either object
    // does.
    hasTarget = true;
    targetLife = target.lifeToken();
    targetKey = &target;
}

Tween& Tween::OnStart(Callback callback)
{
    onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback)
{
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback)
{
    onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback)
{
    onKill = std::move(callback);
    return *this;
}

void Tween::Pause()
{
    if (parent) {
        Log::Warning("Tween: a tween inside a sequence is driven by the sequence and can't be paused on its own");
        return;
    }
    playing = false;
}

void Tween::Play()
{
    if (parent) {
        Log::Warning("Tween: a tween inside a sequence is driven by the sequence and can't be played on its own");
        return;
    }
    playing = true;
}

void Tween::Restart(bool includeDelay)
{
    if (parent || killed) {
        Log::Warning("Tween: only a live tween outside a sequence can be restarted");
        return;
    }
    playing = true;
    completed = false;
    // With a delay of 2 s, skipping it sets the elapsed time to 2, so the first cycle shows at
    // once.
    _Goto(includeDelay ? 0.0 : static_cast<double>(delaySeconds));
}

void Tween::Complete()
{
    if (parent || killed || completed) {
        return;
    }
    if (loopCount < 0) {
        Log::Warning("Tween: a tween that loops forever can't be completed");
        return;
    }
    _Goto(FullDuration());
}

void Tween::Kill(bool complete)
{
    if (parent) {
        Log::Warning("Tween: a tween inside a sequence dies with the sequence");
        return;
    }
    if (killed) {
        return;
    }
    // Completing comes first because Complete returns at once on a killed tween.
    if (complete) {
        Complete();
    }
    killed = true;
}

void Tween::Goto(float seconds)
{
    if (parent || killed) {
        return;
    }
    _Goto(seconds);
}

float Tween::FullDuration() const
{
    return delaySeconds + _CycleDuration() * static_cast<float>(std::max(1, loopCount));
}

void Tween::_Goto(double seconds)
{
    // Frame times summed up land a hair before or after an end; within this
    // much an end counts as reached.
    constexpr double Tolerance = 1e-6;
    elapsedSeconds = seconds;
    const double position = seconds - static_cast<double>(delaySeconds);
    if (position < -Tolerance) {
        // Waiting for the delay; a tween that already showed its values goes
        // back to the start ones (a restart, or a sequence playing backwards).
        if (started && !rewound) {
            _Rewind();
            rewound = true;
        }
        completed = false;
        return;
    }
    // Nothing here clears this flag, so a restart reuses the start values captured the first time.
    if (!started) {
        started = true;
        _Startup();
        if (onStart) {
            onStart();
        }
    }
    rewound = false;

    const double duration = _CycleDuration();
    int cycle = 0;
    float local = 1.0f;
    bool done = false;
    // A cycle of no length would divide by zero below, so it ends at once, even when set to loop
    // forever.
    if (duration <= 0.0) {
        cycle = std::max(1, loopCount) - 1;
        done = true;
    } else if (loopCount > 0 && position >= duration * loopCount - Tolerance) {
        cycle = loopCount - 1;
        done = true;
    } else {
        // At position 5 with a 2 s cycle, cycle is 2 and local is 0.5. The tolerance can enter a
        // cycle a hair early, which would make local negative without the clamp.
        cycle = static_cast<int>(std::floor((position + Tolerance) / duration));
        local = static_cast<float>(std::clamp((position - cycle * duration) / duration, 0.0, 1.0));
    }
    // A yoyo of two cycles ends on cycle 1, where local 1 is mirrored to 0, so it finishes at the
    // start value.
    const float t = (loopType == LoopType::Yoyo && cycle % 2 == 1) ? 1.0f - local : local;
    _Render(cycle, Ease::Evaluate(easeType, t));
    if (onUpdate) {
        onUpdate();
    }
    if (!done) {
        completed = false;
        return;
    }
    // Jumping past the end again renders again but doesn't repeat onComplete; moving back before
    // the end clears the flag.
    if (!completed) {
        completed = true;
        if (onComplete) {
            onComplete();
        }
        if (autoKill && !parent) {
            killed = true;
        }
    }
}

} // namespace Engine
