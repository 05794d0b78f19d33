/*
 * Runs a state machine whose states each play one clip. `Play`, triggers and finished clips all go
 * through `_Enter`, which only records the new state and marks it pending; `_Settle` then shows
 * its pose and fires its start events. `LateUpdate` either settles a pending entry or advances the
 * time, never both for the same state in one frame. Event receivers can call back into `Play` at
 * any point of a pass, so the code compares `serial` after firing and drops the rest of the pass
 * when it has changed.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

/// More state changes than this within one frame means a cycle of
/// transitions or events; the rest waits for the next frame.
constexpr int MaxEntriesPerFrame = 8;

} // namespace

Animator& Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed)
{
    states[std::move(name)] = State{std::move(clip), stateSpeed};
    // Pointers into the map stay valid, but a replaced state must be re-read.
    if (!current.empty()) {
        auto it = states.find(current);
        // Replacing the state being played keeps `time` and `loopsDone`, so the new clip goes on
        // from the old position.
        currentState = it == states.end() ? nullptr : &it->second;
    }
    return *this;
}

Animator& Animator::SetDefaultState(std::string name)
{
    defaultState = std::move(name);
    return *this;
}

Animator& Animator::AddTransition(std::string from, std::string trigger, std::string to)
{
    transitions.push_back(Transition{std::move(from), std::move(trigger), std::move(to)});
    return *this;
}

Animator& Animator::AddExitTransition(std::string from, std::string to)
{
    // A state has one exit at most; a second call for the same `from` replaces the first.
    exitTransitions[std::move(from)] = std::move(to);
    return *this;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime)
{
    if (layer > 0) {
        Log::Warning("Animator.Play: layer " + std::to_string(layer) + " doesn't exist, only layer 0");
        return;
    }
    if (!states.contains(stateName)) {
        Log::Warning("Animator.Play: state \"" + stateName + "\" doesn't exist on " + gameObject().name);
        return;
    }
    _Enter(stateName, std::max(0.0f, normalizedTime));
}

void Animator::SetTrigger(const std::string& name)
{
    const bool used = std::any_of(
        transitions.begin(), transitions.end(), [&name](const Transition& t) { return t.trigger == name; });
    if (!used) {
        Log::Warning("Animator.SetTrigger: no transition of " + gameObject().name + " uses trigger \"" + name + "\"");
    }
    triggers.insert(name);
}

void Animator::ResetTrigger(const std::string& name)
{
    triggers.erase(name);
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const
{
    StateInfo info;
    info.name = current;
    info.length = _Length();
    info.loop = currentState && currentState->clip && currentState->clip->loop;
    if (info.length > 0.0f) {
        // Two finished loops and 0.5 s into a 2 s clip give 2.25.
        info.normalizedTime = static_cast<float>(loopsDone) + time / info.length;
    } else if (currentState) {
        info.normalizedTime = 1.0f;
    }
    return info;
}

float Animator::_Length() const
{
    return currentState && currentState->clip ? currentState->clip->length() : 0.0f;
}

// `name` must be a key of `states`, as the lookup result is used unchecked; the callers test for
// it first.
void Animator::_Enter(const std::string& name, float normalizedTime)
{
    auto it = states.find(name);
    current = name;
    currentState = &it->second;
    const float length = _Length();
    const bool looping = currentState->clip && currentState->clip->loop;
    float t = normalizedTime * length;
    loopsDone = 0;
    // A start beyond the first loop is split into whole loops and a rest: 2.25 on a 2 s clip gives
    // t = 4.5, so `loopsDone` is 2 and the time 0.5. A clip that does not loop is held at its end
    // instead.
    if (looping && length > 0.0f && t >= length) {
        loopsDone = static_cast<int>(t / length);
        t -= static_cast<float>(loopsDone) * length;
    }
    time = std::min(t, length);
    entryPending = true;
    // Counts re-entry of the same state too, which comparing `current` would miss.
    serial += 1;
}

void Animator::Start()
{
    if (current.empty() && !defaultState.empty()) {
        if (states.contains(defaultState)) {
            _Enter(defaultState, 0.0f);
        } else {
            Log::Warning("Animator: default state \"" + defaultState + "\" doesn't exist on " + gameObject().name);
        }
    }
}

bool Animator::_TakeTrigger()
{
    for (const Transition& t : transitions) {
        // The earliest added match wins. A trigger whose target state is missing is not used up
        // and stays set.
        if ((t.from.empty() || t.from == current) && triggers.contains(t.trigger) && states.contains(t.to)) {
            triggers.erase(t.trigger);
            _Enter(t.to, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::_Sample()
{
    if (!currentState || !currentState->clip) {
        return;
    }
    const AnimationClip& clip = *currentState->clip;
    Transform& root = transform();
    for (const AnimationClip::Curve& curve : clip.curves()) {
        // The insert runs just for a missing child, and its result limits the log to one line per
        // state and path instead of one per frame.
        if (!AnimationClip::FindPath(root, curve.path) && warnedPaths.insert(current + "/" + curve.path).second) {
            Log::Warning("Animator: " + gameObject().name + " has no child \"" + curve.path + "\" animated by state \""
                + current + "\"");
        }
    }
    clip.Sample(root, time);
}

void Animator::_Settle()
{
    for (int guard = 0; guard < MaxEntriesPerFrame && entryPending; ++guard) {
        // Cleared before firing, so that a `Play` from a receiver can set it again and give the
        // loop another round. If the rounds run out, it stays set and `LateUpdate` resumes here
        // next frame.
        entryPending = false;
        const int entered = serial;
        _Sample();
        // The span is the single point `time`, so a state entered midway does not fire the events
        // before its starting point.
        if (currentState && currentState->clip
            && !AnimationEvents::Fire(gameObject(), *currentState->clip, time, time, true)) {
            return;
        }
        if (serial != entered) {
            continue;
        }
        // Taking a trigger sets `entryPending` through `_Enter`, which keeps the loop going for
        // the new state.
        _TakeTrigger();
    }
}

void Animator::LateUpdate()
{
    if (current.empty()) {
        return;
    }
    if (entryPending || _TakeTrigger()) {
        _Settle();
        return;
    }
    const float length = _Length();
    const float delta = (ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed
        * (currentState ? currentState->speed : 1.0f);
    const int entered = serial;
    const AnimationClip* clip = currentState ? currentState->clip.get() : nullptr;
    const bool looping = clip && clip->loop && length > 0.0f;

    float from = time;
    // A negative speed holds the clip still rather than playing it backwards.
    float to = time + std::max(0.0f, delta);
    bool inclusive = false;
    // A looping clip fires the events up to its end, wraps, and goes on.
    for (int wraps = 0; looping && to >= length - AnimationEvents::Tolerance && wraps < MaxEntriesPerFrame; ++wraps) {
        // Set before firing, so a receiver asking for the state info sees the clip at its end.
        // With length 1, time 0.9 and a delta of 0.3, this pass fires (0.9, 1] and leaves [0, 0.2]
        // for the code after the loop.
        time = length;
        if (!AnimationEvents::Fire(gameObject(), *clip, from, length, inclusive) || serial != entered) {
            _Settle();
            return;
        }
        // The tolerance can let `to` wrap slightly short of `length`, which would leave a negative
        // rest.
        to = std::max(0.0f, to - length);
        from = 0.0f;
        inclusive = true;
        loopsDone += 1;
    }
    // A clip that does not loop rests exactly at `length`; the next span is then empty, so its end
    // events do not fire again.
    time = to >= length - AnimationEvents::Tolerance ? length : to;
    _Sample();
    if (clip && !AnimationEvents::Fire(gameObject(), *clip, from, time, inclusive)) {
        return;
    }
    if (serial != entered) {
        _Settle();
        return;
    }
    // A state without a clip has length 0 and so takes its exit in the first frame that advances
    // it.
    if (!looping && time >= length) {
        if (auto exit = exitTransitions.find(current); exit != exitTransitions.end() && states.contains(exit->second)) {
            _Enter(exit->second, 0.0f);
            _Settle();
        }
    }
}

} // namespace Engine
