/*
 * Builds tweens for transforms, colours and anchored positions and hands them to the current
 * world's manager. A typical factory makes a shared start value, a startup function that fills it
 * when the first cycle begins, and an apply function that writes the interpolated value to the
 * target. These functions hold bare pointers, so the factory also binds the tween to the target's
 * object where there is one, and the manager kills the tween once that object is gone. The bulk
 * controls at the end pass through to an existing manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/ShakeCurve.h"

namespace Engine {

namespace {

Vector3 _Snap(const Vector3& v)
{
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return Vector3(std::round(v.x), std::round(v.y), std::round(v.z));
}

} // namespace

Tweener& Tweens::_Add(float duration, Tweener::Startup startup, Tweener::Apply apply)
{
    // The manager owns the tween from here on, so the returned reference must not be used after
    // the tween is removed. Instance makes the manager if the world has none yet.
    return TweenManager::Instance().Add(std::make_shared<Tweener>(duration, std::move(startup), std::move(apply)));
}

void Tweens::_LinkTo(Tweener& tween, const Object* object)
{
    // Null means the target isn't an Object, so there is no life to watch. The caller must then
    // keep the target alive as long as the tween, or link the tween to an owner that dies no later
    // than the target.
    if (object) {
        tween._SetTarget(*object);
    }
}

Tweener& Tweens::Move(Transform& target, Vector3 to, float duration)
{
    Transform* t = &target;
    // Both functions share this value. It is filled when the first cycle begins, so a delayed move
    // sets out from where the object is by then.
    auto from = std::make_shared<Vector3>();
    Tweener& tween = _Add(
        duration, [t, from]() { *from = t->position(); },
        [t, from, to](float e) { t->SetPosition(Lerp(*from, to, e)); });
    // Binding to the game object, not the transform, is what lets Kill find the tween when given
    // that game object.
    tween._SetTarget(target.gameObject());
    return tween;
}

Tweener& Tweens::LocalMove(Transform& target, Vector3 to, float duration)
{
    Transform* t = &target;
    auto from = std::make_shared<Vector3>();
    Tweener& tween = _Add(
        duration, [t, from]() { *from = t->localPosition; },
        [t, from, to](float e) { t->localPosition = Lerp(*from, to, e); });
    tween._SetTarget(target.gameObject());
    return tween;
}

// Serves the six single-axis moves: axis 0, 1 or 2 picks x, y or z, and local picks the space.
// Only that one component is changed, so moves on different axes can run on one object with their
// own eases and durations.
Tweener& Tweens::_MoveAxis(Transform& target, int axis, float to, float duration, bool local)
{
    Transform* t = &target;
    auto from = std::make_shared<float>();
    Tweener& tween = local ? _Add(
                         duration, [t, from, axis]() { *from = t->localPosition[axis]; },
                         [t, from, to, axis](float e) { t->localPosition[axis] = Lerp(*from, to, e); })
                           : _Add(
                               duration, [t, from, axis]() { *from = t->position()[axis]; },
                               [t, from, to, axis](float e) {
                                   // Read afresh at each step, so the other two axes keep whatever
                                   // other tweens or code gave them; a position stored at the
                                   // start would undo those changes.
                                   Vector3 p = t->position();
                                   p[axis] = Lerp(*from, to, e);
                                   t->SetPosition(p);
                               });
    tween._SetTarget(target.gameObject());
    return tween;
}

Tweener& Tweens::MoveX(Transform& target, float to, float duration)
{
    return _MoveAxis(target, 0, to, duration, false);
}
Tweener& Tweens::MoveY(Transform& target, float to, float duration)
{
    return _MoveAxis(target, 1, to, duration, false);
}
Tweener& Tweens::MoveZ(Transform& target, float to, float duration)
{
    return _MoveAxis(target, 2, to, duration, false);
}
Tweener& Tweens::LocalMoveX(Transform& target, float to, float duration)
{
    return _MoveAxis(target, 0, to, duration, true);
}
Tweener& Tweens::LocalMoveY(Transform& target, float to, float duration)
{
    return _MoveAxis(target, 1, to, duration, true);
}
Tweener& Tweens::LocalMoveZ(Transform& target, float to, float duration)
{
    return _MoveAxis(target, 2, to, duration, true);
}

Tweener& Tweens::Rotate(Transform& target, Vector3 to, float duration)
{
    Transform* t = &target;
    auto from = std::make_shared<Quaternion>();
    // The angles become one orientation here, and slerp takes the short way to it. Going from 0 to
    // 270 degrees about one axis therefore turns back by 90, and a target of 360 from 0 shows no
    // turn at all.
    const Quaternion end = EulerDegrees(to);
    // Slerp falls back to a plain linear mix when the two orientations nearly match, so the result
    // is normalized to keep it a unit quaternion.
    Tweener& tween = _Add(
        duration, [t, from]() { *from = t->rotation(); },
        [t, from, end](float e) { t->SetRotation(glm::normalize(glm::slerp(*from, end, e))); });
    tween._SetTarget(target.gameObject());
    return tween;
}

Tweener& Tweens::LocalRotate(Transform& target, Vector3 to, float duration)
{
    Transform* t = &target;
    auto from = std::make_shared<Quaternion>();
    const Quaternion end = EulerDegrees(to);
    // Works as Rotate does but on localRotation, so the target angles are relative to the parent.
    Tweener& tween = _Add(
        duration, [t, from]() { *from = t->localRotation; },
        [t, from, end](float e) { t->localRotation = glm::normalize(glm::slerp(*from, end, e)); });
    tween._SetTarget(target.gameObject());
    return tween;
}

Tweener& Tweens::Scale(Transform& target, Vector3 to, float duration)
{
    Transform* t = &target;
    auto from = std::make_shared<Vector3>();
    Tweener& tween = _Add(
        duration, [t, from]() { *from = t->localScale; },
        [t, from, to](float e) { t->localScale = Lerp(*from, to, e); });
    tween._SetTarget(target.gameObject());
    return tween;
}

Tweener& Tweens::Scale(Transform& target, float to, float duration)
{
    // The number is the final scale on all three axes, not a factor: an object at scale 3 tweened
    // to 2 ends at 2.
    return Scale(target, Vector3(to), duration);
}

Tweener& Tweens::_Path(Transform& target, std::vector<Vector3> waypoints, float duration, int resolution, bool local)
{
    Transform* t = &target;
    // Only a placeholder until startup assigns the real curve, which can't be built earlier
    // because its first point is the object's position at that moment. Startup runs before the
    // first apply, so Evaluate meets the finished curve.
    auto path = std::make_shared<CatmullRomPath>();
    // Held by pointer so that copying the startup function doesn't copy the list of waypoints.
    auto points = std::make_shared<std::vector<Vector3>>(std::move(waypoints));
    Tweener& tween = _Add(
        duration,
        [t, path, points, resolution, local]() {
            // Two waypoints give a curve through three points, the first being where the object
            // stands when the tween starts.
            std::vector<Vector3> all;
            all.reserve(points->size() + 1);
            all.push_back(local ? t->localPosition : t->position());
            all.insert(all.end(), points->begin(), points->end());
            *path = CatmullRomPath(std::move(all), resolution);
        },
        [t, path, local](float e) {
            const Vector3 p = path->Evaluate(e);
            if (local) {
                t->localPosition = p;
            } else {
                t->SetPosition(p);
            }
        });
    tween._SetTarget(target.gameObject());
    return tween;
}

Tweener& Tweens::Path(Transform& target, std::vector<Vector3> waypoints, float duration, int resolution)
{
    return _Path(target, std::move(waypoints), duration, resolution, false);
}

Tweener& Tweens::LocalPath(Transform& target, std::vector<Vector3> waypoints, float duration, int resolution)
{
    return _Path(target, std::move(waypoints), duration, resolution, true);
}

Tweener& Tweens::_Shake(
    Transform& target, float duration, Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut)
{
    Transform* t = &target;
    auto from = std::make_shared<Vector3>();
    // The path is drawn when the shake is made, not when it starts, so seeds are handed out in the
    // order of the calls, whatever the delays.
    auto curve = std::make_shared<ShakeCurve>(
        duration, strength, vibrato, randomness, fadeOut, false, TweenManager::Instance().NextSeed());
    Tweener& tween = _Add(
        duration, [t, from]() { *from = t->position(); },
        [t, from, curve, snapping](float e) {
            // The offset is added to the stored start and not to the current position, so steps
            // don't pile up. Snapping rounds the sum, not the offset: 1.3 plus 0.4 shows as 2.
            const Vector3 p = *from + curve->Evaluate(e);
            t->SetPosition(snapping ? _Snap(p) : p);
        });
    // The points are evenly spaced in progress, and a linear ease keeps them evenly spaced in
    // time. A caller can still set another ease on the returned tween.
    tween.SetEase(Ease::Type::Linear);
    tween._SetTarget(target.gameObject());
    return tween;
}

Tweener& Tweens::ShakePosition(
    Transform& target, float duration, float strength, int vibrato, float randomness, bool snapping, bool fadeOut)
{
    // The same strength goes to x, y and z.
    return _Shake(target, duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}

Tweener& Tweens::ShakePosition(
    Transform& target, float duration, Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut)
{
    return _Shake(target, duration, strength, vibrato, randomness, snapping, fadeOut);
}

Tweener& Tweens::Fade(ITweenColorTarget& target, float alpha, float duration)
{
    ITweenColorTarget* c = &target;
    auto from = std::make_shared<float>();
    Tweener& tween = _Add(
        duration, [c, from]() { *from = c->GetColor().a; },
        [c, from, alpha](float e) {
            // Read back at each step with only the alpha replaced, so changes other code makes to
            // red, green and blue during the fade are kept.
            Color color = c->GetColor();
            color.a = Lerp(*from, alpha, e);
            c->SetColor(color);
        });
    // The interface doesn't show whether its implementer is an Object, so the cast finds out at
    // run time and gives null if it isn't.
    _LinkTo(tween, dynamic_cast<const Object*>(c));
    return tween;
}

Tweener& Tweens::ToColor(ITweenColorTarget& target, Color to, float duration)
{
    ITweenColorTarget* c = &target;
    auto from = std::make_shared<Color>();
    // Unlike Fade, this sets the whole colour, alpha included. When both run on one target, the
    // one stepped last in a frame decides the alpha.
    Tweener& tween = _Add(
        duration, [c, from]() { *from = c->GetColor(); }, [c, from, to](float e) { c->SetColor(Lerp(*from, to, e)); });
    _LinkTo(tween, dynamic_cast<const Object*>(c));
    return tween;
}

Tweener& Tweens::AnchorPos(ITweenAnchoredTarget& target, Vector2 to, float duration)
{
    ITweenAnchoredTarget* r = &target;
    auto from = std::make_shared<Vector2>();
    Tweener& tween = _Add(
        duration, [r, from]() { *from = r->GetAnchoredPosition(); },
        [r, from, to](float e) { r->SetAnchoredPosition(Lerp(*from, to, e)); });
    _LinkTo(tween, dynamic_cast<const Object*>(r));
    return tween;
}

Tweener& Tweens::ShakeAnchorPos(ITweenAnchoredTarget& target, float duration, float strength, int vibrato,
    float randomness, bool snapping, bool fadeOut)
{
    ITweenAnchoredTarget* r = &target;
    auto from = std::make_shared<Vector2>();
    // Planar, because an anchored position has only x and y; a path in three dimensions would lose
    // part of its strength to z.
    auto curve = std::make_shared<ShakeCurve>(
        duration, Vector3(strength), vibrato, randomness, fadeOut, true, TweenManager::Instance().NextSeed());
    Tweener& tween = _Add(
        duration, [r, from]() { *from = r->GetAnchoredPosition(); },
        [r, from, curve, snapping](float e) {
            const Vector3 offset = curve->Evaluate(e);
            Vector2 p = *from + Vector2(offset.x, offset.y);
            // Rounding comes after the start is added, so the target itself lands on whole units
            // and not just its offset.
            if (snapping) {
                p = Vector2(std::round(p.x), std::round(p.y));
            }
            r->SetAnchoredPosition(p);
        });
    tween.SetEase(Ease::Type::Linear);
    _LinkTo(tween, dynamic_cast<const Object*>(r));
    return tween;
}

Sequence& Tweens::NewSequence()
{
    // The manager steps a sequence like any other tween, so it first moves in the next frame,
    // which leaves the rest of this one for filling it.
    return TweenManager::Instance().Add(std::make_shared<Sequence>());
}

void Tweens::PauseAll()
{
    // Instance would create a manager just to find nothing to pause, so its presence is tested
    // first; the other bulk controls do the same.
    if (TweenManager::HasInstance()) {
        TweenManager::Instance().PauseAll();
    }
}

void Tweens::PlayAll()
{
    if (TweenManager::HasInstance()) {
        TweenManager::Instance().PlayAll();
    }
}

void Tweens::RestartAll(bool includeDelay)
{
    if (TweenManager::HasInstance()) {
        TweenManager::Instance().RestartAll(includeDelay);
    }
}

void Tweens::KillAll(bool complete)
{
    if (TweenManager::HasInstance()) {
        TweenManager::Instance().KillAll(complete);
    }
}

int Tweens::Kill(const Object& owner, bool complete)
{
    // Gives 0 when there is no manager and also when there is no current world, since HasInstance
    // is false in both cases.
    return TweenManager::HasInstance() ? TweenManager::Instance().Kill(owner, complete) : 0;
}

} // namespace Engine
