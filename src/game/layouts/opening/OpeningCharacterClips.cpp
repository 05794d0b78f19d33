/*
 * Builds the opening character's four animation clips from keys written in code, and AddTo
 * registers them as animator states. The curves address the model and its limbs by path below the
 * animated object. Poses are matched where one clip follows another: waking starts from the
 * sleeping pose, and running away starts at the heading where the turn ends.
 */
#include "game/layouts/opening/OpeningCharacterClips.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace Client::Game {

namespace {

using Engine::AnimationClip;
using Engine::Vector3;
using Property = AnimationClip::Property;
using Keys = std::vector<AnimationClip::Key>;

// These paths must match the node names of the runner model exactly, as the curves find their
// targets by them.
constexpr const char* Model = "PlayerModel";
constexpr const char* Head = "PlayerModel/Body/Head";
constexpr const char* ArmL = "PlayerModel/Body/ArmL";
constexpr const char* ArmR = "PlayerModel/Body/ArmR";
constexpr const char* LegL = "PlayerModel/LegL";
constexpr const char* LegR = "PlayerModel/LegR";

// Lying on the back, feet towards the camera.
const Vector3 LyingRotation{-90.0f, 0.0f, 0.0f};
// Used by the sleeping clip and the first half second of waking, so changing it here keeps the two
// in step.
const Vector3 LyingOffset{0.0f, 0.2f, -0.75f};
constexpr float RunSeconds = 4.0f;
constexpr float Stride = 0.2f;
constexpr float SwingDegrees = 50.0f;

// A limb swinging about its joint, one stride per `Stride` seconds, from
// `from` until the run ends; `sign` sets which way it swings first.
Keys _Swing(float from, float sign)
{
    // Two zero keys hold the limb still until `from`; with one, it would drift towards the first
    // swing from the start.
    Keys keys{{0.0f, Vector3(0.0f)}, {from, Vector3(0.0f)}};
    float side = sign;
    // With `from` 0.3 the keys fall at 0.5, 0.7 and so on up to 3.9, alternating between 50 and
    // -50 degrees, so a full back and forth takes 0.4 seconds. The small tolerance keeps a key
    // meant for the very end when repeated addition lands just past it.
    for (float t = from + Stride; t <= RunSeconds + 1e-4f; t += Stride) {
        keys.push_back({t, Vector3(side * SwingDegrees, 0.0f, 0.0f)});
        side = -side;
    }
    return keys;
}

} // namespace

std::shared_ptr<const AnimationClip> OpeningCharacterClips::AsleepClip()
{
    auto clip = std::make_shared<AnimationClip>(Asleep, true);
    // Two equal keys give the looping clip a length of one second without any movement.
    clip->AddCurve(Model, Property::Rotation, Keys{{0.0f, LyingRotation}, {1.0f, LyingRotation}});
    clip->AddCurve(Model, Property::Position, Keys{{0.0f, LyingOffset}, {1.0f, LyingOffset}});
    return clip;
}

std::shared_ptr<const AnimationClip> OpeningCharacterClips::WakeupClip()
{
    auto clip = std::make_shared<AnimationClip>(Wakeup, false);
    // Lies still until 0.5, is half raised at 1.1 and upright at the origin by 1.6, which is when
    // the head starts to look round.
    clip->AddCurve(Model, Property::Rotation,
        Keys{{0.0f, LyingRotation}, {0.5f, LyingRotation}, {1.1f, {-35.0f, 0.0f, 0.0f}}, {1.6f, {0.0f, 0.0f, 0.0f}}});
    clip->AddCurve(Model, Property::Position,
        Keys{{0.0f, LyingOffset}, {0.5f, LyingOffset}, {1.1f, {0.0f, 0.1f, -0.3f}}, {1.6f, {0.0f, 0.0f, 0.0f}}});
    // Looks left and right, not yet sure where it is.
    clip->AddCurve(Head, Property::Rotation,
        Keys{{0.0f, {0.0f, 0.0f, 0.0f}}, {1.6f, {0.0f, 0.0f, 0.0f}}, {1.9f, {0.0f, 40.0f, 0.0f}},
            {2.3f, {0.0f, -40.0f, 0.0f}}, {2.6f, {0.0f, 0.0f, 0.0f}}});
    clip->AddCurve(ArmL, Property::Rotation, Keys{{0.0f, {0.0f, 0.0f, -20.0f}}, {1.6f, {0.0f, 0.0f, 0.0f}}});
    clip->AddCurve(ArmR, Property::Rotation, Keys{{0.0f, {0.0f, 0.0f, 20.0f}}, {1.6f, {0.0f, 0.0f, 0.0f}}});
    // Placed on the last head key, so the end is reported once the look round is complete; move
    // both together.
    clip->AddEvent(2.6f, "AnimationEnd");
    return clip;
}

std::shared_ptr<const AnimationClip> OpeningCharacterClips::TurnClip()
{
    auto clip = std::make_shared<AnimationClip>(Turn, false);
    // Turns to face down the road, where the rumble comes from.
    clip->AddCurve(Model, Property::Rotation,
        Keys{{0.0f, {0.0f, 0.0f, 0.0f}}, {0.3f, {0.0f, 90.0f, 0.0f}}, {0.6f, {0.0f, 180.0f, 0.0f}},
            {1.0f, {0.0f, 180.0f, 0.0f}}});
    clip->AddCurve(Head, Property::Rotation,
        Keys{{0.0f, {0.0f, 0.0f, 0.0f}}, {0.6f, {-10.0f, 0.0f, 0.0f}}, {1.0f, {-10.0f, 0.0f, 0.0f}}});
    // Arms up in fright.
    clip->AddCurve(ArmL, Property::Rotation,
        Keys{{0.0f, {0.0f, 0.0f, 0.0f}}, {0.6f, {-150.0f, 0.0f, -15.0f}}, {1.0f, {-150.0f, 0.0f, -15.0f}}});
    clip->AddCurve(ArmR, Property::Rotation,
        Keys{{0.0f, {0.0f, 0.0f, 0.0f}}, {0.6f, {-150.0f, 0.0f, 15.0f}}, {1.0f, {-150.0f, 0.0f, 15.0f}}});
    clip->AddEvent(1.0f, "AnimationEnd");
    return clip;
}

std::shared_ptr<const AnimationClip> OpeningCharacterClips::RunawayClip()
{
    // Not looped: it turns round once, then runs for longer than the rest
    // of the intro lasts.
    auto clip = std::make_shared<AnimationClip>(Runaway, false);
    // Starts at the 180 degrees where the turn ended and is back at 0 by 0.3, tilted by 10 degrees
    // for the run. The limbs begin to swing at that same 0.3.
    clip->AddCurve(Model, Property::Rotation,
        Keys{{0.0f, {0.0f, 180.0f, 0.0f}}, {0.15f, {0.0f, 90.0f, 0.0f}}, {0.3f, {10.0f, 0.0f, 0.0f}},
            {RunSeconds, {10.0f, 0.0f, 0.0f}}});
    // Each arm swings together with the opposite leg: the left arm and right leg share one sign,
    // the right arm and left leg the other.
    clip->AddCurve(ArmL, Property::Rotation, _Swing(0.3f, 1.0f));
    clip->AddCurve(ArmR, Property::Rotation, _Swing(0.3f, -1.0f));
    clip->AddCurve(LegL, Property::Rotation, _Swing(0.3f, -1.0f));
    clip->AddCurve(LegR, Property::Rotation, _Swing(0.3f, 1.0f));
    clip->AddEvent(RunSeconds, "AnimationEnd");
    return clip;
}

void OpeningCharacterClips::AddTo(Engine::Animator& animator)
{
    animator.AddState(Asleep, AsleepClip());
    animator.AddState(Wakeup, WakeupClip());
    animator.AddState(Turn, TurnClip());
    animator.AddState(Runaway, RunawayClip());
    animator.SetDefaultState(Asleep);
}

} // namespace Client::Game
