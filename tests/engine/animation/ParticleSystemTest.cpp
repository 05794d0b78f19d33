/*
 * Particle systems are configured on a fresh object, stepped at 60 frames a second and checked for
 * particle count, motion and the difference between playing and being alive. Playing means the
 * emitter is running, while alive also covers particles that outlast it and, by default, those of
 * child systems. Settings are changed after the component is added but before the first step,
 * which is early enough to take effect. Unlike a clip's first pose, the first step here already
 * advances the time, so n steps are n / 60 seconds.
 */
#include "engine/animation/ParticleSystem.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    Engine::World world;
    GameObject& object = GameObject::Create("Effect");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, ALoopingEmitterReachesASteadyCountOfLiveParticles)
{
    system.rateOverTime = 30.0f;
    system.startLifetime = 0.5f;
    world.StepFrames(1, Frame);
    EXPECT_TRUE(system.isPlaying()) << "plays on awake";
    world.StepFrames(119, Frame);
    // 30 particles a second living 0.5 s each balance at 30 * 0.5 = 15; the tolerance of one
    // allows for a birth or death falling on either side of a step.
    EXPECT_NEAR(system.particleCount(), 15, 1);
    EXPECT_TRUE(system.IsAlive());
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.IsAlive()) << "stopped, but the particles live out";
    world.StepFrames(31, Frame);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ALoopingSystemRepeatsItsBurstsEveryCycle)
{
    system.duration = 0.5f;
    system.rateOverTime = 0.0f;
    system.bursts = {{0.0f, 5}};
    system.startLifetime = 10.0f;
    world.StepFrames(66, Frame); // 1.1 s: cycles begin at 0, 0.5 and 1.0
    // Three cycles of 5 particles, none of which dies because they live for 10 s; the time is the
    // place within the cycle, 1.1 - 1.0 = 0.1.
    EXPECT_EQ(system.particleCount(), 15);
    EXPECT_NEAR(system.time(), 0.1f, 1e-3f);
}

TEST_F(ParticleSystemTest, ABurstOnlySystemDiesAfterItsLifetimeAndStopsPlaying)
{
    system.loop = false;
    system.duration = 0.2f;
    system.rateOverTime = 0.0f;
    system.bursts = {{0.0f, 8}, {0.1f, 4}};
    system.startLifetime = 0.5f;
    system.maxParticles = 10;
    world.StepFrames(1, Frame);
    EXPECT_EQ(system.particleCount(), 8);
    // Step 7 passes the second burst at 0.1 s, but 8 + 4 = 12 exceeds the limit, so two particles
    // of it are not born.
    world.StepFrames(6, Frame);
    EXPECT_EQ(system.particleCount(), 10) << "capped at maxParticles";
    EXPECT_TRUE(system.isPlaying());
    // Step 37 is about 0.62 s, past the death of the second burst at 0.1 + 0.5 = 0.6 s.
    world.StepFrames(30, Frame);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_FALSE(system.isPlaying());

    system.Play();
    world.StepFrames(1, Frame);
    EXPECT_EQ(system.particleCount(), 8) << "played again from the start of a cycle";
    system.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheRotatedAxisAndFallWithGravity)
{
    system.playOnAwake = false;
    // With no spread the direction is exactly the object's up axis, so the expected values can be
    // worked out by hand.
    system.shapeAngle = 0.0f;
    system.startSpeed = 2.0f;
    system.gravityModifier = 1.0f;
    system.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    object.transform().localPosition = Vector3(5, 0, 0);
    object.transform().SetLocalEulerAngles(Vector3(0, 0, -90)); // up turns to +x
    system.Emit(1);
    ASSERT_EQ(system.particleCount(), 1);
    world.StepFrames(30, Frame);
    const ParticleSystem::Particle& p = system.particles().front();
    EXPECT_NEAR(p.position.x, 5.0f + 2.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
    EXPECT_NEAR(p.age, 0.5f, 1e-4f);
    EXPECT_EQ(p.color, (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(system.isPlaying()) << "emitting by hand does not play";
}

TEST_F(ParticleSystemTest, AChildSystemKeepsItsParentAliveAndScaledTimeDrivesThem)
{
    system.playOnAwake = false;
    system.loop = false;
    system.rateOverTime = 0.0f;
    GameObject& sparks = GameObject::Create("Sparks", &object.transform());
    ParticleSystem& child = sparks.AddComponent<ParticleSystem>();
    child.playOnAwake = false;
    child.startLifetime = 1.0f;
    child.rateOverTime = 0.0f;
    child.Emit(3);
    EXPECT_TRUE(system.IsAlive());
    EXPECT_FALSE(system.IsAlive(false));
    Engine::Time::SetTimeScale(0.5f);
    // 90 steps age the particles by 0.75 s of their 1 s; the 40 after that bring it to about 1.08
    // s.
    world.StepFrames(90, Frame);
    EXPECT_TRUE(system.IsAlive()) << "1.5 s at half speed is 0.75 s of particle life";
    world.StepFrames(40, Frame);
    EXPECT_FALSE(system.IsAlive());
}

} // namespace
