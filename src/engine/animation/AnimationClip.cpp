/*
 * Stores curves and events in time order and turns a time into a pose. `AddCurve` and `AddEvent`
 * do the ordering, and the binary search in `_KeyBefore` and the `back()` reads in `length()`
 * depend on it. `Sample` resolves each curve's path, evaluates the curve and writes the result to
 * the transform it finds. No play position is kept here; the caller passes the time in.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

/// Index of the last key at or before `time` (0 when before the first).
size_t _KeyBefore(const std::vector<AnimationClip::Key>& keys, float time)
{
    // Finds the first key later than `time` and steps back one, so of several keys at the same
    // time the last is taken: times 0, 1, 1, 2 at time 1 give index 2. Empty keys also give 0, so
    // callers must test for them before indexing.
    const auto it = std::upper_bound(
        keys.begin(), keys.end(), time, [](float t, const AnimationClip::Key& key) { return t < key.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

} // namespace

AnimationClip::AnimationClip(std::string clipName, bool looping)
    : name(std::move(clipName))
    , loop(looping)
{
}

AnimationClip& AnimationClip::AddCurve(std::string path, Property property, std::vector<Key> keys)
{
    // Stable, so two keys at one time keep the order given and make a jump from the first value to
    // the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    curveList.push_back(Curve{std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function, std::string stringParameter)
{
    Event event{std::max(0.0f, time), std::move(function), std::move(stringParameter)};
    const auto at = std::upper_bound(
        eventList.begin(), eventList.end(), event.time, [](float t, const Event& e) { return t < e.time; });
    eventList.insert(at, std::move(event));
    return *this;
}

AnimationClip& AnimationClip::SetLength(float seconds)
{
    // Held at zero or above, because a negative `fixedLength` means that no length was set.
    fixedLength = std::max(0.0f, seconds);
    return *this;
}

float AnimationClip::length() const
{
    if (fixedLength >= 0.0f) {
        return fixedLength;
    }
    float last = 0.0f;
    for (const Curve& curve : curveList) {
        if (!curve.keys.empty()) {
            last = std::max(last, curve.keys.back().time);
        }
    }
    if (!eventList.empty()) {
        last = std::max(last, eventList.back().time);
    }
    return last;
}

Vector3 AnimationClip::Evaluate(const Curve& curve, float time)
{
    const auto& keys = curve.keys;
    if (keys.empty()) {
        return Vector3(0.0f);
    }
    const size_t i = _KeyBefore(keys, time);
    if (curve.property == Property::Active || time <= keys[i].time || i + 1 >= keys.size()) {
        return keys[i].value;
    }
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float span = b.time - a.time;
    // Keys at 1 and 3 with values 0 and 10 give f = 0.25 at time 1.5, and so the value 2.5.
    const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    return glm::mix(a.value, b.value, f);
}

Quaternion AnimationClip::EvaluateRotation(const Curve& curve, float time)
{
    const auto& keys = curve.keys;
    if (keys.empty()) {
        return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const size_t i = _KeyBefore(keys, time);
    if (time <= keys[i].time || i + 1 >= keys.size()) {
        return EulerDegrees(keys[i].value);
    }
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float span = b.time - a.time;
    const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    // The blend sees orientations, not angles: keys of 0 and 270 degrees about one axis turn 90
    // degrees backwards.
    return glm::normalize(glm::slerp(EulerDegrees(a.value), EulerDegrees(b.value), f));
}

Transform* AnimationClip::FindPath(Transform& root, std::string_view path)
{
    Transform* node = &root;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        node = node->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

void AnimationClip::Sample(Transform& root, float time) const
{
    for (const Curve& curve : curveList) {
        Transform* node = FindPath(root, curve.path);
        // A curve without keys is skipped, since the zero that `Evaluate` returns for it would
        // move or flatten the node.
        if (!node || curve.keys.empty()) {
            continue;
        }
        switch (curve.property) {
        case Property::Position:
            node->localPosition = Evaluate(curve, time);
            break;
        case Property::Rotation:
            node->localRotation = EvaluateRotation(curve, time);
            break;
        case Property::Scale:
            node->localScale = Evaluate(curve, time);
            break;
        case Property::Active:
            node->gameObject().SetActive(Evaluate(curve, time).x > 0.5f);
            break;
        }
    }
}

} // namespace Engine
