/*
 * Plays named clips on an object's hierarchy, several at once by weight. Play and CrossFade only
 * set each clip's time, weight and fade target; LateUpdate then works in three passes: it advances
 * the playing clips and fires their events, lets _Apply blend and write the pose, and retires
 * clips that have ended or faded out. Event handlers may call back into this class, so LateUpdate
 * finds clips by name and looks them up again after an event.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <utility>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> animationClip, std::string name)
{
    if (!animationClip) {
        Log::Warning("Animation.AddClip: no clip given for \"" + name + "\"");
        return;
    }
    if (name.empty()) {
        name = animationClip->name;
    }
    if (ClipState* existing = _Find(name)) {
        // Swaps the clip but keeps time, weight and playing, so a running state goes on with the
        // new clip.
        existing->clip = std::move(animationClip);
        return;
    }
    ClipState state;
    state.name = std::move(name);
    state.clip = std::move(animationClip);
    clips.push_back(std::move(state));
    if (clip.empty()) {
        clip = clips.back().name;
    }
}

// The pointer is good only until clips grows, as AddClip may reallocate the vector.
Animation::ClipState* Animation::_Find(const std::string& name)
{
    auto it = std::find_if(clips.begin(), clips.end(), [&name](const ClipState& s) { return s.name == name; });
    return it == clips.end() ? nullptr : &*it;
}

const Animation::ClipState* Animation::_Find(const std::string& name) const
{
    auto it = std::find_if(clips.begin(), clips.end(), [&name](const ClipState& s) { return s.name == name; });
    return it == clips.end() ? nullptr : &*it;
}

bool Animation::HasClip(const std::string& name) const
{
    return _Find(name) != nullptr;
}

bool Animation::Play()
{
    return Play(clip);
}

bool Animation::Play(const std::string& name)
{
    ClipState* target = _Find(name);
    if (!target) {
        Log::Warning("Animation.Play: " + gameObject().name + " has no clip \"" + name + "\"");
        return false;
    }
    for (ClipState& state : clips) {
        if (&state != target) {
            state.playing = false;
            state.weight = state.targetWeight = 0.0f;
        }
    }
    // A clip that already plays keeps its time instead of restarting; its weight jumps to 1 and
    // any fade stops.
    if (!target->playing) {
        target->time = 0.0f;
        target->entryPending = true;
    }
    target->playing = true;
    target->weight = target->targetWeight = 1.0f;
    target->fadeSpeed = 0.0f;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength)
{
    ClipState* target = _Find(name);
    if (!target) {
        Log::Warning("Animation.CrossFade: " + gameObject().name + " has no clip \"" + name + "\"");
        return;
    }
    if (fadeLength <= 0.0f || !isPlaying()) {
        Play(name);
        return;
    }
    // A fade of 0.25 seconds gives a speed of 4 per second. The fadeHeld flag makes the next
    // LateUpdate skip one fade step, so the blend starts from the current weights.
    const float speedPerSecond = 1.0f / fadeLength;
    for (ClipState& state : clips) {
        state.targetWeight = &state == target ? 1.0f : 0.0f;
        state.fadeSpeed = speedPerSecond;
        state.fadeHeld = true;
    }
    if (!target->playing) {
        target->playing = true;
        target->time = 0.0f;
        target->weight = 0.0f;
        target->entryPending = true;
    }
}

void Animation::Stop()
{
    for (ClipState& state : clips) {
        state.playing = false;
        state.weight = state.targetWeight = 0.0f;
    }
}

void Animation::Stop(const std::string& name)
{
    if (ClipState* state = _Find(name)) {
        state->playing = false;
        state->weight = state->targetWeight = 0.0f;
    }
}

bool Animation::IsPlaying(const std::string& name) const
{
    const ClipState* state = _Find(name);
    return state && state->playing;
}

bool Animation::isPlaying() const
{
    return std::any_of(clips.begin(), clips.end(), [](const ClipState& s) { return s.playing; });
}

float Animation::GetTime(const std::string& name) const
{
    const ClipState* state = _Find(name);
    return state && state->playing ? state->time : 0.0f;
}

float Animation::GetWeight(const std::string& name) const
{
    const ClipState* state = _Find(name);
    return state && state->playing ? state->weight : 0.0f;
}

void Animation::Start()
{
    // A clip started before Start runs is left alone.
    if (playAutomatically && !clip.empty() && !isPlaying()) {
        Play(clip);
    }
}

void Animation::LateUpdate()
{
    const float delta = std::max(0.0f, ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Names, not pointers: an event may add clips or start others.
    std::vector<std::string> active;
    for (const ClipState& state : clips) {
        if (state.playing) {
            active.push_back(state.name);
        }
    }
    for (const std::string& name : active) {
        // An event of an earlier clip may have stopped this one.
        ClipState* state = _Find(name);
        if (!state || !state->playing) {
            continue;
        }
        const float length = state->clip->length();
        float from = state->time;
        bool inclusive = state->entryPending;
        // The first update after a start leaves the time at 0, so the opening pose is shown and
        // the events get an inclusive range from 0 to 0.
        if (!state->entryPending) {
            state->time += delta;
            if (state->fadeSpeed > 0.0f && !state->fadeHeld) {
                // At speed 4 and delta 0.05 the weight moves by 0.2; min and max stop it at the
                // target.
                const float step = state->fadeSpeed * delta;
                state->weight = state->weight < state->targetWeight
                    ? std::min(state->targetWeight, state->weight + step)
                    : std::max(state->targetWeight, state->weight - step);
            }
        }
        state->entryPending = false;
        state->fadeHeld = false;
        float to = state->time;
        // A clip that is fading out fires no events.
        const bool hearsEvents = state->targetWeight > 0.0f;
        // Keeps the clip alive even if an event replaces it through AddClip.
        const std::shared_ptr<const AnimationClip> held = state->clip;
        // An event may play, stop or add clips: look the state up again
        // after each delivery.
        bool stillPlaying = true;
        if (held->loop && length > 0.0f) {
            // Each pass is one wrap. With length 1.0, from 0.9 and to 1.2, the range 0.9 to 1.0
            // fires here, then to becomes 0.2 and the range 0 to 0.2 fires after the loop. A
            // length of 0 would never leave the loop, hence the test above.
            while (to >= length - AnimationEvents::Tolerance) {
                // A false result ends the whole update, with no pose applied this frame.
                if (hearsEvents && !AnimationEvents::Fire(gameObject(), *held, from, length, inclusive)) {
                    return;
                }
                to = std::max(0.0f, to - length);
                from = 0.0f;
                inclusive = true;
                state = _Find(name);
                if (!state || !state->playing) {
                    stillPlaying = false;
                    break;
                }
                state->time = to;
            }
        } else {
            // Clamped, so a clip of length 1.0 that reached 1.3 is posed at 1.0 and passes the
            // ended test below.
            to = to >= length - AnimationEvents::Tolerance ? length : to;
            state->time = to;
        }
        if (stillPlaying && hearsEvents && !AnimationEvents::Fire(gameObject(), *held, from, to, inclusive)) {
            return;
        }
    }
    // Must come before the retiring loop, since _Apply skips stopped clips and a clip's last pose
    // would be lost.
    _Apply();
    for (ClipState& state : clips) {
        if (!state.playing) {
            continue;
        }
        const bool ended = !state.clip->loop && state.time >= state.clip->length();
        const bool fadedOut = state.targetWeight <= 0.0f && state.weight <= 0.0f;
        if (ended || fadedOut) {
            state.playing = false;
        }
    }
}

void Animation::_Apply()
{
    struct Blend {
        Transform* node = nullptr;
        AnimationClip::Property property = AnimationClip::Property::Position;
        Vector3 sum{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float weight = 0.0f;
    };
    std::vector<Blend> blends;
    Transform& root = transform();
    for (const ClipState& state : clips) {
        if (!state.playing || state.weight <= 0.0f) {
            continue;
        }
        for (const AnimationClip::Curve& curve : state.clip->curves()) {
            Transform* node = AnimationClip::FindPath(root, curve.path);
            if (!node || curve.keys.empty()) {
                continue;
            }
            auto it = std::find_if(blends.begin(), blends.end(),
                [&](const Blend& b) { return b.node == node && b.property == curve.property; });
            if (it == blends.end()) {
                blends.push_back(Blend{node, curve.property});
                it = blends.end() - 1;
            }
            Blend& blend = *it;
            const float w = state.weight;
            if (curve.property == AnimationClip::Property::Rotation) {
                const Quaternion q = AnimationClip::EvaluateRotation(curve, state.time);
                // A running average: after a weight of 0.5, a clip of 0.25 turns the result by
                // 0.25 / 0.75, a third of the way.
                blend.rotation = blend.weight <= 0.0f ? q : glm::slerp(blend.rotation, q, w / (blend.weight + w));
            } else if (curve.property == AnimationClip::Property::Active) {
                // The flag of the heaviest clip wins.
                if (w > blend.weight) {
                    blend.sum = AnimationClip::Evaluate(curve, state.time);
                }
                // Holds the largest weight so far, not the sum; on a tie the earlier clip keeps
                // the flag.
                blend.weight = std::max(blend.weight, w);
                continue;
            } else {
                blend.sum += AnimationClip::Evaluate(curve, state.time) * w;
            }
            blend.weight += w;
        }
    }
    for (const Blend& blend : blends) {
        // Weights below 1 (a fade from a clip that does not animate this
        // property) keep part of the current value.
        const float total = std::min(1.0f, blend.weight);
        // Current 10, clip value 20 and weight 0.4 give 10 * 0.6 + 8 = 14. Weights adding up to
        // 1.5 give a total of 1, so the current value drops out and the sum is divided by 1.5.
        switch (blend.property) {
        case AnimationClip::Property::Position:
            blend.node->localPosition
                = blend.node->localPosition * (1.0f - total) + blend.sum / std::max(blend.weight, 1.0f);
            break;
        case AnimationClip::Property::Scale:
            blend.node->localScale = blend.node->localScale * (1.0f - total) + blend.sum / std::max(blend.weight, 1.0f);
            break;
        case AnimationClip::Property::Rotation:
            blend.node->localRotation = glm::normalize(glm::slerp(blend.node->localRotation, blend.rotation, total));
            break;
        case AnimationClip::Property::Active:
            // Weight plays no part here: the chosen flag is applied in full, even early in a fade.
            blend.node->gameObject().SetActive(blend.sum.x > 0.5f);
            break;
        }
    }
}

} // namespace Engine
