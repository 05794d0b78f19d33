#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/ITweenAnchoredTarget.h"
#include "engine/tween/ITweenColorTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace Engine {

/// The tween factories and the whole-world controls.
///
/// Every factory hands the new tween to the current world's manager and
/// returns it for chaining (`.SetEase(...).OnComplete(...)`); it first moves
/// in the next frame. Tweens of a transform, or of a colour or anchored
/// target that is a component, are linked to that object and die with it.
/// The start value is taken when the tween starts (after its delay), so a
/// delayed move begins from wherever the object is by then.
class Tweens final {
public:
    // --- transforms ----------------------------------------------------------
    static Tweener& Move(Transform& target, Vector3 to, float duration);
    static Tweener& MoveX(Transform& target, float to, float duration);
    static Tweener& MoveY(Transform& target, float to, float duration);
    static Tweener& MoveZ(Transform& target, float to, float duration);
    static Tweener& LocalMove(Transform& target, Vector3 to, float duration);
    static Tweener& LocalMoveX(Transform& target, float to, float duration);
    static Tweener& LocalMoveY(Transform& target, float to, float duration);
    static Tweener& LocalMoveZ(Transform& target, float to, float duration);
    /// To the world rotation of Euler angles `to` (degrees), the short way.
    static Tweener& Rotate(Transform& target, Vector3 to, float duration);
    static Tweener& LocalRotate(Transform& target, Vector3 to, float duration);
    /// Local scale.
    static Tweener& Scale(Transform& target, Vector3 to, float duration);
    static Tweener& Scale(Transform& target, float to, float duration);
    /// Along a Catmull-Rom path in world space from the current position
    /// through `waypoints`.
    static Tweener& Path(Transform& target, std::vector<Vector3> waypoints, float duration, int resolution = 10);
    /// Along a Catmull-Rom path in the parent's space from the current local
    /// position through `waypoints`.
    static Tweener& LocalPath(Transform& target, std::vector<Vector3> waypoints, float duration, int resolution = 10);
    /// Shakes the world position and leaves it where it was. Linear unless
    /// told otherwise; the shake's own path gives its rhythm.
    static Tweener& ShakePosition(Transform& target, float duration, float strength = 1.0f, int vibrato = 10,
        float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tweener& ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato = 10,
        float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

    // --- colours and interface rectangles ------------------------------------
    /// The alpha alone.
    static Tweener& Fade(ITweenColorTarget& target, float alpha, float duration);
    static Tweener& ToColor(ITweenColorTarget& target, Color to, float duration);
    static Tweener& AnchorPos(ITweenAnchoredTarget& target, Vector2 to, float duration);
    static Tweener& ShakeAnchorPos(ITweenAnchoredTarget& target, float duration, float strength = 100.0f,
        int vibrato = 10, float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

    // --- plain values ----------------------------------------------------------
    /// From `getter()` (read when the tween starts) to `end`, handing every
    /// value to `setter`. T is float, int, Vector2, Vector3 or Color. These
    /// know no object: link them (`SetLink`) to whatever the getter and
    /// setter touch, so they die with it.
    template <typename T, typename Getter, typename Setter>
    static Tweener& To(Getter getter, Setter setter, T end, float duration);
    /// From `from` to `to`, handing every value to `onValue`.
    template <typename T, typename Receiver> static Tweener& Value(T from, T to, float duration, Receiver onValue);

    /// A new empty sequence.
    static Sequence& NewSequence();

    // --- the whole world ---------------------------------------------------------
    static void PauseAll();
    static void PlayAll();
    static void RestartAll(bool includeDelay = true);
    static void KillAll(bool complete = false);
    /// Kills the tweens linked to `owner`; returns how many.
    static int Kill(const Object& owner, bool complete = false);

    /// The value between `a` and `b` at eased progress `t` (beyond 0..1 for
    /// overshooting eases); whole numbers round to the nearest.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static int Lerp(int a, int b, float t)
    {
        return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Color Lerp(Color a, Color b, float t)
    {
        return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
    }

private:
    static Tweener& _Add(float duration, Tweener::Startup startup, Tweener::Apply apply);
    static Tweener& _Shake(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
        bool snapping, bool fadeOut);
    static Tweener& _MoveAxis(Transform& target, int axis, float to, float duration, bool local);
    static Tweener& _Path(
        Transform& target, std::vector<Vector3> waypoints, float duration, int resolution, bool local);
    static void _LinkTo(Tweener& tween, const Object* object);
};

template <typename T, typename Getter, typename Setter>
Tweener& Tweens::To(Getter getter, Setter setter, T end, float duration)
{
    auto from = std::make_shared<T>();
    return _Add(
        duration, [from, getter]() { *from = static_cast<T>(getter()); },
        [from, setter, end](float t) { setter(Lerp(*from, end, t)); });
}

template <typename T, typename Receiver> Tweener& Tweens::Value(T from, T to, float duration, Receiver onValue)
{
    return _Add(duration, nullptr, [from, to, onValue](float t) { onValue(Lerp(from, to, t)); });
}

} // namespace Engine
