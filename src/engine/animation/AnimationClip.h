#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Transform;

/// A keyframed clip authored in code: curves of local position, rotation
/// (Euler degrees), scale and the active flag of the object and of children
/// named by path ("Body/Arm"), and events at times.
///
/// Position and scale keys are joined linearly, rotations the short way
/// between key rotations, and the active flag holds each key until the next.
class AnimationClip final {
public:
    enum class Property { Position, Rotation, Scale, Active };

    struct Key {
        float time = 0.0f;
        /// For `Active`, x > 0.5 means on.
        Vector3 value{0.0f};
    };
    struct Curve {
        /// Child path below the animated object; empty for the object itself.
        std::string path;
        Property property = Property::Position;
        /// Ordered by time.
        std::vector<Key> keys;
    };
    /// A call of `function` with `stringParameter` on the object's receivers
    /// when the clip's time reaches `time`.
    struct Event {
        float time = 0.0f;
        std::string function;
        std::string stringParameter;
    };

    explicit AnimationClip(std::string clipName = "", bool looping = false);

    std::string name;
    bool loop = false;

    AnimationClip& AddCurve(std::string path, Property property, std::vector<Key> keys);
    AnimationClip& AddEvent(float time, std::string function, std::string stringParameter = "");
    /// Fixes the length; by default it is the time of the last key or event.
    AnimationClip& SetLength(float seconds);

    float length() const;
    const std::vector<Curve>& curves() const { return curveList; }
    /// Ordered by time.
    const std::vector<Event>& events() const { return eventList; }

    /// The value of a position, scale or active curve at `time`.
    static Vector3 Evaluate(const Curve& curve, float time);
    /// The rotation of a rotation curve at `time`.
    static Quaternion EvaluateRotation(const Curve& curve, float time);
    /// The transform at `path` below `root` ("" is `root`), or null.
    static Transform* FindPath(Transform& root, std::string_view path);
    /// Writes every curve's value at `time` onto `root` and its children.
    void Sample(Transform& root, float time) const;

private:
    std::vector<Curve> curveList;
    std::vector<Event> eventList;
    float fixedLength = -1.0f;
};

} // namespace Engine
