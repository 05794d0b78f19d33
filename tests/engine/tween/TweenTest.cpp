/*
 * Drives the tween engine with fixed 60 Hz frames and compares positions, colours and callbacks
 * with values worked out by hand. Tests create tweens through Tweens, move the world on with
 * Seconds or StepFrames, and read the target back; the shared TweenManager holds the running
 * tweens and supplies the counts. Coverage runs from single tweens and ease curves through
 * pausing, killing and ownership to paths, shakes and sequences. Linear easing is used wherever a
 * value part-way matters, because the default is an out-quad curve.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

// One step of the simulated clock; at this rate 0.25 s is 15 frames and 0.5 s is 30.
constexpr float Frame = 1.0f / 60.0f;

/// A component with a colour, the way interface images and texts carry one.
class Tinted final : public Engine::Component, public Engine::ITweenColorTarget {
public:
    Engine::Color GetColor() const override { return color; }
    void SetColor(Engine::Color value) override { color = value; }
    Engine::Color color = Engine::Color::White();
};

/// Starts a one-second linear move of its own object in its first update.
class MovesInUpdate final : public Engine::Component {
public:
    void Update() override
    {
        if (!made) {
            made = true;
            // 60 units in one second is one unit a frame, so the position directly counts the
            // frames the tween has run.
            Tweens::LocalMoveX(transform(), 60.0f, 1.0f).SetEase(Ease::Type::Linear);
        }
    }
    bool made = false;
};

class TweenTest : public ::testing::Test {
protected:
    // Rounds to whole frames instead of cutting off, so a difference of two float times that falls
    // just short of a frame boundary doesn't lose a frame.
    void Seconds(float seconds) { world.StepFrames(static_cast<int>(std::lround(seconds * 60.0f)), Frame); }

    TestSupport::LogCapture log;
    // Members are built in this order: the world has to exist before the object below is created,
    // and the log capture is there before both.
    Engine::World world;
    GameObject& object = GameObject::Create("target");
    Engine::Transform& node = object.transform();
};

TEST_F(TweenTest, LinearMoveFollowsElapsedTimeAndCompletesOnce)
{
    int completed = 0;
    // Held as a Ref, which tests false once the tween has been removed; a plain reference would
    // dangle by the time it is checked.
    Engine::Ref<Tween> handle
        = &Tweens::LocalMove(node, Vector3(10, 0, 0), 1.0f).SetEase(Ease::Type::Linear).OnComplete(Engine::Unowned([&] {
              ++completed;
          }));
    struct Row {
        float at;
        float x;
    };
    // The last row lies half a second past the end: the value must stay at 10, and the completion
    // count checked later must still be 1.
    const Row rows[] = {{0.25f, 2.5f}, {0.5f, 5.0f}, {0.75f, 7.5f}, {1.0f, 10.0f}, {1.5f, 10.0f}};
    float now = 0.0f;
    for (const Row& row : rows) {
        // The rows give absolute times, so each pass steps just the difference from the row
        // before.
        Seconds(row.at - now);
        now = row.at;
        EXPECT_NEAR(node.localPosition.x, row.x, 1e-4f) << "at " << row.at;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(handle) << "a completed tween is removed";
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, EaseCurvesHitTheirKnownValuesAndPinTheEnds)
{
    struct Row {
        Ease::Type type;
        float t;
        float expected;
    };
    // Expected values follow from the usual formulas. InOutQuad at 0.25 is 2 × 0.25² = 0.125;
    // InOutCubic at 0.75 is 1 − 0.5³ / 2 = 0.9375; InExpo at 0.5 is 2^−5 = 0.03125. InBounce
    // mirrors OutBounce, so at 0.5 it is 1 − 0.765625.
    const Row rows[] = {
        {Ease::Type::Linear, 0.25f, 0.25f},
        {Ease::Type::InQuad, 0.5f, 0.25f},
        {Ease::Type::OutQuad, 0.5f, 0.75f},
        {Ease::Type::InOutQuad, 0.25f, 0.125f},
        {Ease::Type::InCubic, 0.5f, 0.125f},
        {Ease::Type::OutCubic, 0.5f, 0.875f},
        {Ease::Type::InOutCubic, 0.75f, 0.9375f},
        {Ease::Type::InQuart, 0.5f, 0.0625f},
        {Ease::Type::OutQuart, 0.5f, 0.9375f},
        {Ease::Type::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::Type::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::Type::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
        {Ease::Type::InExpo, 0.5f, 0.03125f},
        {Ease::Type::OutExpo, 0.5f, 0.96875f},
        {Ease::Type::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::Type::OutBounce, 0.5f, 0.765625f},
        {Ease::Type::InBounce, 0.5f, 1.0f - 0.765625f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Ease::Evaluate(row.type, row.t), row.expected, 1e-4f) << Ease::Name(row.type);
    }
    // Walks the enum by number, which relies on its values running from 0 without gaps and on
    // InOutBounce being the last. A curve added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::Type::InOutBounce); ++i) {
        const auto type = static_cast<Ease::Type>(i);
        // Compared exactly, since some formulas miss their ends: the plain exponential gives 2^−10
        // at 0, not 0. A tween relies on this to start and finish on its exact values.
        EXPECT_EQ(Ease::Evaluate(type, 0.0f), 0.0f) << Ease::Name(type);
        EXPECT_EQ(Ease::Evaluate(type, 1.0f), 1.0f) << Ease::Name(type);
        EXPECT_EQ(Ease::Evaluate(type, 2.0f), 1.0f) << Ease::Name(type) << " clamps its input";
    }
    EXPECT_GT(Ease::Evaluate(Ease::Type::OutBack, 0.8f), 1.0f) << "back overshoots";
    EXPECT_LT(Ease::Evaluate(Ease::Type::InElastic, 0.9f), 0.0f) << "elastic swings below the start";
}

TEST_F(TweenTest, DelayedTweenTakesItsStartValueWhenTheDelayEnds)
{
    Tweens::LocalMoveX(node, 10.0f, 1.0f).SetEase(Ease::Type::Linear).SetDelay(0.5f);
    Seconds(0.25f);
    EXPECT_EQ(node.localPosition.x, 0.0f);
    node.localPosition.x = 2.0f; // moved by someone else while the tween waits
    // One second has now passed, of which 0.5 s was delay, so the move is half done: 2 + 0.5 × (10
    // − 2) = 6. Had the start been taken at creation, the result would be 5.
    Seconds(0.75f);
    EXPECT_NEAR(node.localPosition.x, 6.0f, 1e-4f) << "half way from 2 to 10";
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCountCycles)
{
    GameObject& other = GameObject::Create("other");
    GameObject& forever = GameObject::Create("forever");
    Tweens::LocalMoveX(node, 10.0f, 1.0f).SetEase(Ease::Type::Linear).SetLoops(2, Tween::LoopType::Restart);
    Tweens::LocalMoveX(other.transform(), 10.0f, 1.0f).SetEase(Ease::Type::Linear).SetLoops(2, Tween::LoopType::Yoyo);
    // A loop count of −1 never ends, so this one is held by a Ref and must be the sole tween left
    // at the end.
    Engine::Ref<Tween> endless = &Tweens::LocalMoveX(forever.transform(), 1.0f, 0.5f)
                                      .SetEase(Ease::Type::Linear)
                                      .SetLoops(-1, Tween::LoopType::Yoyo);
    // Both are 0.25 s into their second cycle: the restart is at 0 + 2.5 and the yoyo, running
    // back from 10, at 7.5.
    Seconds(1.25f);
    EXPECT_NEAR(node.localPosition.x, 2.5f, 1e-3f);
    EXPECT_NEAR(other.transform().localPosition.x, 7.5f, 1e-3f) << "the second yoyo cycle runs backwards";
    Seconds(0.75f);
    EXPECT_NEAR(node.localPosition.x, 10.0f, 1e-4f);
    EXPECT_NEAR(other.transform().localPosition.x, 0.0f, 1e-4f) << "an even yoyo ends where it began";
    // The total is now 10.25 s, or 20.5 cycles of 0.5 s. Cycle 21 runs forwards and is half done,
    // hence 0.5; the wider tolerance allows for rounding summed over many frames.
    Seconds(8.25f);
    ASSERT_TRUE(endless);
    EXPECT_TRUE(endless->IsPlaying());
    EXPECT_NEAR(forever.transform().localPosition.x, 0.5f, 1e-2f);
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 1);
}

TEST_F(TweenTest, RestartAllReplaysDelaysFromTheStartValues)
{
    Tweens::LocalMoveX(node, 10.0f, 1.0f).SetEase(Ease::Type::Linear).SetDelay(0.5f);
    // Half a second of delay and half a second of movement give 5.
    Seconds(1.0f);
    EXPECT_NEAR(node.localPosition.x, 5.0f, 1e-4f);

    // The application's way: paused when it goes to the background,
    // restarted when it comes back.
    Tweens::PauseAll();
    // Time spent paused must not count towards the tween.
    Seconds(0.5f);
    Tweens::RestartAll();
    EXPECT_EQ(node.localPosition.x, 0.0f) << "back to the start at once";
    Seconds(0.25f);
    EXPECT_EQ(node.localPosition.x, 0.0f) << "the delay is waited again";
    // One second since the restart, so the delay and half the move have been played again.
    Seconds(0.75f);
    EXPECT_NEAR(node.localPosition.x, 5.0f, 1e-4f);

    Tweens::RestartAll(false);
    // The 0.5 s goes wholly into movement; had the delay been waited again, x would still be 0.
    Seconds(0.5f);
    EXPECT_NEAR(node.localPosition.x, 5.0f, 1e-4f) << "without the delay";
}

TEST_F(TweenTest, PauseAllHoldsAndPlayAllResumes)
{
    Tweens::LocalMoveX(node, 10.0f, 1.0f).SetEase(Ease::Type::Linear);
    Seconds(0.5f);
    Tweens::PauseAll();
    // Longer than the 0.5 s that was left, so a tween that ignored the pause would have reached
    // 10.
    Seconds(2.0f);
    EXPECT_NEAR(node.localPosition.x, 5.0f, 1e-4f);
    EXPECT_EQ(Engine::TweenManager::Instance().PlayingCount(), 0);
    Tweens::PlayAll();
    Seconds(0.25f);
    EXPECT_NEAR(node.localPosition.x, 7.5f, 1e-4f);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd)
{
    GameObject& other = GameObject::Create("other");
    int completedA = 0;
    int completedB = 0;
    int killedA = 0;
    Tween& a = Tweens::LocalMoveX(node, 10.0f, 1.0f).SetEase(Ease::Type::Linear).OnComplete(Engine::Unowned([&] {
        ++completedA;
    }));
    a.OnKill(Engine::Unowned([&] { ++killedA; }));
    Tween& b = Tweens::LocalMoveX(other.transform(), 10.0f, 1.0f).OnComplete(Engine::Unowned([&] { ++completedB; }));
    Seconds(0.5f);
    // A plain kill leaves the value where it is and runs OnKill but not OnComplete. The call with
    // true puts the target on its end value and does run OnComplete.
    a.Kill();
    b.Kill(true);
    // More frames after both kills show that neither tween goes on moving its target; one that
    // lived on would have taken node to 10.
    Seconds(0.5f);
    EXPECT_NEAR(node.localPosition.x, 5.0f, 1e-4f);
    EXPECT_EQ(other.transform().localPosition.x, 10.0f);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(killedA, 1);
    EXPECT_EQ(completedB, 1);

    Tweens::LocalMoveX(node, 0.0f, 1.0f);
    Tweens::LocalMoveY(node, 3.0f, 1.0f);
    // No frame has run since these two were made, so completing must work for tweens that have not
    // started. X goes from 5 to 0 and y from 0 to 3.
    Tweens::KillAll(true);
    EXPECT_EQ(node.localPosition, Vector3(0, 3, 0));
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, TweensDieWithTheirOwnerAndCanBeKilledByOwner)
{
    GameObject& doomed = GameObject::Create("doomed");
    GameObject& kept = GameObject::Create("kept");
    int completed = 0;
    Tweens::LocalMoveX(doomed.transform(), 10.0f, 1.0f).OnComplete(Engine::Unowned([&] { ++completed; }));
    Tweens::Scale(kept.transform(), 2.0f, 1.0f).SetEase(Ease::Type::Linear);
    Tweens::LocalMoveX(kept.transform(), 4.0f, 1.0f).SetEase(Ease::Type::Linear);
    Tinted& tint = kept.AddComponent<Tinted>();
    Tweens::Fade(tint, 0.0f, 1.0f);
    Seconds(0.25f);
    doomed.Destroy();
    // Long enough for the tweens of the kept object to finish, so a count of 0 means that the
    // doomed one's tween went as well. Its callback must not run, as it never reached its end.
    Seconds(1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0);

    Tweens::LocalMoveX(kept.transform(), 8.0f, 1.0f);
    Tweens::Fade(tint, 1.0f, 1.0f);
    // Belongs to neither kept nor tint, and is the one tween that should survive both kills below.
    Tweens::LocalMoveX(node, 8.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(kept), 1) << "the fade is linked to the component, not to its object";
    EXPECT_EQ(Tweens::Kill(tint), 1);
    Engine::GameObject::DestroyComponent(tint);
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 1);

    // A link to another owner adds to the tweened object's, never replaces it.
    GameObject& screen = GameObject::Create("screen");
    GameObject& icon = GameObject::Create("icon");
    // Removes the leftover move on node, so that the counts below start from zero.
    Tweens::KillAll();
    Tweens::LocalMoveX(icon.transform(), 8.0f, 1.0f).SetLink(screen);
    Tweens::LocalMoveY(icon.transform(), 8.0f, 1.0f).SetLink(screen);
    EXPECT_EQ(Tweens::Kill(screen), 2);
    // Here the tweened object dies and the linked screen lives on; the tween must end all the
    // same.
    Tweens::LocalMoveX(icon.transform(), 8.0f, 1.0f).SetLink(screen);
    icon.Destroy();
    Seconds(0.25f);
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, IgnoringTheTimeScaleKeepsMovingInSlowMotion)
{
    GameObject& other = GameObject::Create("other");
    Tweens::LocalMoveX(node, 10.0f, 1.0f).SetEase(Ease::Type::Linear);
    Tweens::LocalMoveX(other.transform(), 10.0f, 1.0f).SetEase(Ease::Type::Linear).SetIgnoreTimeScale(true);
    Engine::Time::SetTimeScale(0.25f);
    // Half a second of real time is 0.125 s at a scale of 0.25, so the first object reaches 1.25,
    // while the one that ignores the scale reaches 5.
    Seconds(0.5f);
    EXPECT_NEAR(node.localPosition.x, 1.25f, 1e-3f);
    EXPECT_NEAR(other.transform().localPosition.x, 5.0f, 1e-4f);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextWhateverTheComponentOrder)
{
    // One mover made before the manager exists, one after: both must agree.
    GameObject& early = GameObject::Create("early");
    early.AddComponent<MovesInUpdate>();
    // Asking for the instance creates the manager, which places it between the two movers.
    Engine::TweenManager::Instance();
    GameObject& late = GameObject::Create("late");
    late.AddComponent<MovesInUpdate>();
    // Both tweens are made during this frame and must not move in it.
    world.StepFrames(1, Frame);
    EXPECT_EQ(early.transform().localPosition.x, 0.0f);
    EXPECT_EQ(late.transform().localPosition.x, 0.0f);
    // 30 further frames at one unit each give exactly 30; a tween that had advanced in its first
    // frame would show 31.
    world.StepFrames(30, Frame);
    EXPECT_NEAR(early.transform().localPosition.x, 30.0f, 1e-3f);
    EXPECT_NEAR(late.transform().localPosition.x, 30.0f, 1e-3f);
}

TEST_F(TweenTest, ValueTweensCoverEveryValueKindAndReportUpdates)
{
    float f = 1.0f;
    int i = 0;
    Vector3 v(0.0f);
    Engine::Color c = Engine::Color::Black();
    std::vector<float> seen;
    int updates = 0;
    // Each call takes a getter, a setter, the target value and the duration. The lambdas refer to
    // locals, which last long enough because all these tweens end within the 1.25 s stepped below.
    Tweens::To([&] { return f; }, [&](float x) { f = x; }, 3.0f, 1.0f).SetEase(Ease::Type::Linear);
    Tweens::To([&] { return i; }, [&](int x) { i = x; }, 10, 1.0f).SetEase(Ease::Type::Linear);
    Tweens::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3(2, 4, 6), 1.0f)
        .SetEase(Ease::Type::Linear)
        .OnUpdate(Engine::Unowned([&] { ++updates; }));
    Tweens::To([&] { return c; }, [&](Engine::Color x) { c = x; }, Engine::Color::White(), 1.0f)
        .SetEase(Ease::Type::Linear);
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float x) { seen.push_back(x); }).SetEase(Ease::Type::Linear);
    // A quarter of the way: f is 1 + 0.25 × 2 = 1.5, v.z is 0.25 × 6 = 1.5 and the green part is
    // 0.25. Alpha stays 1 because black and white are both opaque.
    Seconds(0.25f);
    EXPECT_NEAR(f, 1.5f, 1e-4f);
    EXPECT_EQ(i, 3) << "2.5 rounds to the nearest whole number away from zero";
    EXPECT_NEAR(v.z, 1.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_EQ(c.a, 1.0f);
    // One update for each of the 15 frames.
    EXPECT_EQ(updates, 15);
    Seconds(1.0f);
    EXPECT_EQ(f, 3.0f);
    EXPECT_EQ(i, 10);
    // Half a second is 30 frames with one call each. The start value isn't reported separately,
    // and the last call gives exactly 1.
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha)
{
    Tinted& tint = object.AddComponent<Tinted>();
    tint.color = {0.2f, 0.4f, 0.6f, 1.0f};
    Tweens::Fade(tint, 0.0f, 1.0f).SetEase(Ease::Type::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(tint.color.a, 0.5f, 1e-4f);
    // Exact, since the fade must write back the other channels as it read them.
    EXPECT_EQ(tint.color.r, 0.2f);
    EXPECT_EQ(tint.color.b, 0.6f);
    // Overlaps the fade: it begins at 0.5 s and ends at 1.25 s, while the fade ends at 1.0 s. Red
    // is not touched by the fade, so it can be checked during the overlap.
    Tweens::ToColor(tint, Engine::Color::White(), 0.75f);
    // A third of 0.75 s has passed. Out-quad gives 1 − (2/3)² = 5/9, so red is 0.2 + 0.8 × 5/9,
    // about 0.644.
    Seconds(0.25f);
    EXPECT_NEAR(tint.color.r, 0.2f + 0.8f * (1.0f - 4.0f / 9.0f), 1e-4f) << "the default ease is out-quad";
    Seconds(0.5f);
    EXPECT_EQ(tint.color, Engine::Color::White()) << "the colour tween ends last";
}

TEST_F(TweenTest, RotationsScalesAndAxisMovesReachTheirTargets)
{
    node.localPosition = Vector3(1, 2, 3);
    Tweens::LocalRotate(node, Vector3(0, 90, 0), 1.0f).SetEase(Ease::Type::Linear);
    // The rotation, scale and z move run on one transform at the same time, so each must write
    // just its own part.
    Tweens::Scale(node, Vector3(3, 1, 1), 1.0f).SetEase(Ease::Type::Linear);
    Tweens::LocalMoveZ(node, -5.25f, 1.0f).SetEase(Ease::Type::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(node.localEulerAngles().y, 45.0f, 1e-2f);
    EXPECT_NEAR(node.localScale.x, 2.0f, 1e-4f);
    EXPECT_NEAR(node.localPosition.z, (3.0f - 5.25f) / 2.0f, 1e-4f);
    EXPECT_EQ(node.localPosition.x, 1.0f) << "a z move leaves x and y alone";
    EXPECT_EQ(node.localPosition.y, 2.0f);
    Seconds(0.5f);
    EXPECT_NEAR(node.localEulerAngles().y, 90.0f, 1e-2f);

    GameObject& parent = GameObject::Create("parent");
    parent.transform().localPosition = Vector3(10, 0, 0);
    GameObject& child = GameObject::Create("child", &parent.transform());
    // The child starts at world x 10 because of its parent, so reaching the world origin needs a
    // local x of −10. A move in local space would leave it where it is.
    Tweens::Move(child.transform(), Vector3(0, 0, 0), 1.0f);
    Tweens::Rotate(parent.transform(), Vector3(-90, 0, 0), 1.0f);
    Seconds(1.0f);
    EXPECT_NEAR(glm::length(child.transform().position()), 0.0f, 1e-4f) << "a move in world space";
    // Angles are read back as a positive turn, so −90 appears as 270.
    EXPECT_NEAR(parent.transform().eulerAngles().x, 270.0f, 1e-2f);
}

TEST_F(TweenTest, LocalPathPassesItsPointsAtAnEvenPace)
{
    GameObject& parent = GameObject::Create("parent");
    parent.transform().localPosition = Vector3(100, 0, 0);
    GameObject& straight = GameObject::Create("straight", &parent.transform());
    // The path begins at the object's own position, 0, and the points are spaced unevenly on
    // purpose. Half the time at constant speed gives 5, whereas equal time for each stretch would
    // give 4.
    Tweens::LocalPath(straight.transform(), {Vector3(4, 0, 0), Vector3(10, 0, 0)}, 1.0f).SetEase(Ease::Type::Linear);
    Tweens::LocalPath(node, {Vector3(5, 5, 0), Vector3(10, 0, 0)}, 1.0f).SetEase(Ease::Type::Linear);
    float closest = 1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        world.StepFrames(1, Frame);
        // Keeps the smallest distance seen, as it isn't fixed in advance which frame comes nearest
        // to the point.
        closest = std::min(closest, glm::length(node.localPosition - Vector3(5, 5, 0)));
        // Frames count from 0, so this is the 30th step, at 0.5 s.
        if (frame == 29) {
            EXPECT_NEAR(straight.transform().localPosition.x, 5.0f, 0.05f) << "constant speed on a straight path";
        }
    }
    EXPECT_LT(closest, 0.1f) << "the path goes through its control point";
    EXPECT_EQ(node.localPosition, Vector3(10, 0, 0));
    EXPECT_EQ(straight.transform().localPosition, Vector3(10, 0, 0));
    EXPECT_NEAR(straight.transform().position().x, 110.0f, 1e-4f) << "in the parent's space";

    Engine::CatmullRomPath path({Vector3(0, 0, 0), Vector3(8, 0, 0)}, 10);
    // InCubic at 0.5 is 0.125, and an eighth of the 8 units is 1. Easing acts on the distance
    // along the path.
    EXPECT_NEAR(path.Evaluate(Ease::Evaluate(Ease::Type::InCubic, 0.5f)).x, 1.0f, 0.05f) << "an eighth of the way";
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthFadeOutAndReturnHome)
{
    // A plain struct that is no component and has no owner object, so it must outlive its tween.
    // The shake lasts one second and the loop below runs all 60 frames of it.
    struct Anchored final : Engine::ITweenAnchoredTarget {
        Engine::Vector2 GetAnchoredPosition() const override { return position; }
        void SetAnchoredPosition(Engine::Vector2 value) override { position = value; }
        Engine::Vector2 position{50.0f, -20.0f};
    } panel;
    node.localPosition = Vector3(1, 2, 3);
    Tweens::ShakePosition(node, 1.0f, 1.0f, 10, 90.0f, false, true);
    // The last two flags are the reverse of the call above: the node fades out without snapping,
    // while the panel snaps to whole numbers and keeps its full strength.
    Tweens::ShakeAnchorPos(panel, 1.0f, 30.0f, 10, 90.0f, true, false);
    float firstHalf = 0.0f;
    float lastFifth = 0.0f;
    float panelMax = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        world.StepFrames(1, Frame);
        const Vector3 offset = node.localPosition - Vector3(1, 2, 3);
        const float size = std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
        // The first 30 frames are compared with the last 12, from 49 to 60; the stretch between is
        // left out so that the fading shows clearly.
        if (frame <= 30) {
            firstHalf = std::max(firstHalf, size);
        } else if (frame > 48) {
            lastFifth = std::max(lastFifth, size);
        }
        panelMax = std::max(panelMax, glm::length(panel.position - Engine::Vector2(50, -20)));
        EXPECT_EQ(panel.position.x, std::round(panel.position.x)) << "snapping";
    }
    EXPECT_LE(firstHalf, 1.0f + 1e-4f);
    // A lower bound as well, since a shake that did nothing would meet all the upper ones.
    EXPECT_GT(firstHalf, 0.3f);
    EXPECT_LT(lastFifth, firstHalf * 0.5f) << "fading out";
    // Both axes may reach 30 together, which is a length of about 42.4; the extra 1 allows for
    // rounding to whole numbers.
    EXPECT_LE(panelMax, 30.0f * std::sqrt(2.0f) + 1.0f);
    EXPECT_GT(panelMax, 10.0f);
    EXPECT_NEAR(glm::length(node.localPosition - Vector3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_EQ(panel.position, Engine::Vector2(50, -20));
}

// Uses no fixture, because the fixture would keep a world of its own alive beside the ones made
// here.
TEST(TweenShake, TheSamePathInEveryFreshWorld)
{
    std::vector<Vector3> runs[2];
    for (auto& run : runs) {
        // Made anew in each pass and destroyed before the next, so whatever the shake draws its
        // randomness from must start over with the world. The two runs are compared exactly.
        Engine::World world;
        GameObject& camera = GameObject::Create("camera");
        Tweens::ShakePosition(camera.transform(), 0.5f, 1.0f);
        for (int i = 0; i < 30; ++i) {
            world.StepFrames(1, Frame);
            run.push_back(camera.transform().localPosition);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TweenTest, SequenceChainsTweensIntervalsAndCallbacks)
{
    std::vector<std::string> journal;
    Engine::Sequence& sequence = Tweens::NewSequence();
    // The timeline comes out as x to 1 in 0–1 s, x to 3 in 1–2 s, the joined scale in 1–1.5 s
    // beside the latest appended move, and the inserted y move in 0.5–1 s. The interval stretches
    // the end from 2 to 2.5 s, where the last callback sits.
    sequence.Append(Tweens::LocalMoveX(node, 1.0f, 1.0f).SetEase(Ease::Type::Linear))
        .Append(Tweens::LocalMoveX(node, 3.0f, 1.0f).SetEase(Ease::Type::Linear))
        .Join(Tweens::Scale(node, 2.0f, 0.5f).SetEase(Ease::Type::Linear))
        .Insert(0.5f, Tweens::LocalMoveY(node, 1.0f, 0.5f).SetEase(Ease::Type::Linear))
        .InsertCallback(0.0f, Engine::Unowned([&] { journal.push_back("start"); }))
        .AppendInterval(0.5f)
        .AppendCallback(Engine::Unowned([&] { journal.push_back("end"); }));
    sequence.OnComplete(Engine::Unowned([&] { journal.push_back("complete"); }));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    struct Row {
        float at;
        float x;
        float y;
        float scale;
    };
    // At 1.25 s, for example, the second move is a quarter done, 1 + 0.25 × 2 = 1.5, and the
    // half-second scale is half done, 1.5. The second move must therefore take its start from
    // where the first one ended.
    const Row rows[] = {
        {0.25f, 0.25f, 0.0f, 1.0f},
        {0.75f, 0.75f, 0.5f, 1.0f},
        {1.25f, 1.5f, 1.0f, 1.5f},
        {2.0f, 3.0f, 1.0f, 2.0f},
        {2.5f, 3.0f, 1.0f, 2.0f},
    };
    float now = 0.0f;
    for (const Row& row : rows) {
        Seconds(row.at - now);
        now = row.at;
        EXPECT_NEAR(node.localPosition.x, row.x, 1e-3f) << "at " << row.at;
        EXPECT_NEAR(node.localPosition.y, row.y, 1e-3f) << "at " << row.at;
        EXPECT_NEAR(node.localScale.x, row.scale, 1e-3f) << "at " << row.at;
    }
    // Each entry appears once, and the callback placed at the very end runs before the completion
    // of the sequence.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end", "complete"}));
}

TEST_F(TweenTest, SequenceLoopsRewindToTheStartOrPlayBackwards)
{
    GameObject& other = GameObject::Create("other");
    int ends = 0;
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(node, 1.0f, 1.0f).SetEase(Ease::Type::Linear))
        .Append(Tweens::LocalMoveX(node, 3.0f, 1.0f).SetEase(Ease::Type::Linear))
        .AppendCallback(Engine::Unowned([&] { ++ends; }))
        .SetLoops(2, Tween::LoopType::Restart);
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(other.transform(), 1.0f, 1.0f).SetEase(Ease::Type::Linear))
        .Append(Tweens::LocalMoveX(other.transform(), 3.0f, 1.0f).SetEase(Ease::Type::Linear))
        .SetLoops(2, Tween::LoopType::Yoyo);
    // Half a second into the second cycle. The restart is back in its first move at 0.5; the yoyo
    // stands at 1.5 s on its timeline, where x is 1 + 0.5 × 2 = 2.
    Seconds(2.5f);
    EXPECT_NEAR(node.localPosition.x, 0.5f, 1e-3f) << "the second cycle starts from the first move's start";
    EXPECT_NEAR(other.transform().localPosition.x, 2.0f, 1e-3f) << "a yoyo walks the timeline back";
    EXPECT_EQ(ends, 1);
    // At 3.5 s the yoyo has walked back to 0.5 s on its timeline, inside the first move.
    Seconds(1.0f);
    EXPECT_NEAR(other.transform().localPosition.x, 0.5f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(node.localPosition.x, 3.0f, 1e-4f);
    EXPECT_NEAR(other.transform().localPosition.x, 0.0f, 1e-4f);
    EXPECT_EQ(ends, 2);

    // Restarting a whole sequence shows its start again and replays it.
    Engine::Sequence& again = Tweens::NewSequence();
    // Turning auto-kill off keeps the finished sequence, so that RestartAll can still reach it.
    // Its move starts from x = 3, where the loops above ended.
    again.Append(Tweens::LocalMoveX(node, 5.0f, 1.0f).SetEase(Ease::Type::Linear)).SetDelay(0.5f).SetAutoKill(false);
    Seconds(2.0f);
    EXPECT_NEAR(node.localPosition.x, 5.0f, 1e-4f);
    Tweens::RestartAll();
    EXPECT_NEAR(node.localPosition.x, 3.0f, 1e-4f);
    // 0.5 s of delay and 0.5 s of movement: half way from 3 to 5.
    Seconds(1.0f);
    EXPECT_NEAR(node.localPosition.x, 4.0f, 1e-3f);
}

TEST_F(TweenTest, ASequencePlaysOnPastATweenWhoseObjectDied)
{
    GameObject& doomed = GameObject::Create("doomed");
    bool ended = false;
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(doomed.transform(), 1.0f, 1.0f))
        .Join(Tweens::LocalMoveX(node, 1.0f, 1.0f).SetEase(Ease::Type::Linear))
        .Append(Tweens::LocalMoveY(doomed.transform(), 1.0f, 1.0f))
        .Append(Tweens::LocalMoveY(node, 1.0f, 1.0f).SetEase(Ease::Type::Linear))
        .OnComplete(Engine::Unowned([&] { ended = true; }));
    Seconds(0.5f);
    doomed.Destroy();
    // Brings the total to 3 s, the planned length of the three appended moves, so node must have
    // finished both its x and its y move.
    Seconds(2.5f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(node.localPosition, Vector3(1, 1, 0));
}

TEST_F(TweenTest, ASequenceIsFrozenOnceStartedAndTakesOnlyFreshTweens)
{
    Engine::Sequence& sequence = Tweens::NewSequence();
    Tween& playing = Tweens::LocalMoveY(node, 1.0f, 1.0f);
    sequence.Append(Tweens::LocalMoveX(node, 1.0f, 1.0f));
    // Starts both the sequence and the separate tween, which makes the first unchangeable and the
    // second no longer fresh.
    Seconds(0.25f);
    sequence.Append(Tweens::LocalMoveZ(node, 1.0f, 1.0f));
    // A refused tween is logged and not added, so the count stays at the one placed before the
    // start.
    EXPECT_EQ(sequence.itemCount(), 1);
    EXPECT_TRUE(log.Has("Sequence.Append: a sequence can't be changed once it has started"));
    Engine::Sequence& other = Tweens::NewSequence();
    other.Append(playing);
    EXPECT_EQ(other.itemCount(), 0);
    Engine::Sequence& inner = Tweens::NewSequence();
    other.Append(inner);
    // Placing inner froze it although no frame has run since. Were the interval accepted, inner
    // would grow after other had already worked out its timeline.
    inner.AppendInterval(1.0f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f) << "a placed sequence is frozen too";
    EXPECT_TRUE(log.Has("Sequence.AppendInterval: a sequence can't be changed once placed in another"));
    EXPECT_TRUE(log.Has("Sequence: only a fresh tween that is not in another sequence can be placed in one"));
}

} // namespace
