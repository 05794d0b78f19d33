/*
 * Checks the interface effects: coin swarms, pooled particle effects, directional sprite motions
 * and the conversion of world points to canvas points. The coin timing and path are tested first
 * as plain calculations and then as a real swarm stepped frame by frame. The effect tests put
 * small templates built in code into the effect manager's list, so no packaged effect is needed.
 * World, frame stepping, log capture and preferences come from the dialog tests' fixture.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/math/AMath.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/resources/ObjectPool.h"
#include "framework/ui/effects/CoinEffectGenerater.h"
#include "framework/ui/effects/EffectManager.h"
#include "framework/ui/effects/EffectObserver.h"
#include "framework/ui/effects/ParticleObserver.h"
#include "framework/ui/effects/UIEffectManager.h"
#include "tests/framework/ui/dialog/DialogTestWorld.h"

namespace Framework = Client::Framework;
using Framework::CoinEffectGenerater;
using Framework::EffectManager;

namespace {

class EffectsTest : public DialogTestWorld {
protected:
    static const Engine::Template* CoinTemplate()
    {
        // The lambda is the template's builder, which makes a new coin under the given parent. The
        // Image is needed because the swarm test reads each coin's visibility from its alpha.
        return Engine::Resources::RegisterTemplate(
            "Templates/Test/Coin", [](Engine::Transform* parent) -> Engine::GameObject& {
                Engine::GameObject& coin = Engine::GameObject::Create("Coin", parent);
                coin.AddComponent<Engine::RectTransform>();
                coin.AddComponent<Engine::Image>();
                return coin;
            });
    }

    // A burst of short-lived particles that reports its end.
    static const Engine::Template* SparkTemplate()
    {
        return Engine::Resources::RegisterTemplate(
            "Templates/Test/Spark", [](Engine::Transform* parent) -> Engine::GameObject& {
                Engine::GameObject& effect = Engine::GameObject::Create("Spark", parent);
                auto& particles = effect.AddComponent<Engine::ParticleSystem>();
                // Without looping or a steady rate only the opening burst emits, so the last
                // particle dies about 0.2 s after the start, well within the 120 frames StepUntil
                // allows.
                particles.loop = false;
                particles.duration = 0.1f;
                particles.startLifetime = 0.2f;
                particles.rateOverTime = 0.0f;
                particles.bursts = {{0.0f, 5}};
                effect.AddComponent<Framework::ParticleObserver>();
                return effect;
            });
    }
};

TEST_F(EffectsTest, CoinsLeaveInFiveWaves)
{
    // Ten coins in five waves make two per wave, with 0.1 s between waves. Coin 7 is in wave 7 / 2
    // = 3 and so leaves at 0.3 s.
    const std::vector<float> expected{0.0f, 0.0f, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f};
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(CoinEffectGenerater::StartTime(i, 10, 0.1f, 0.0f), expected[static_cast<std::size_t>(i)]) << i;
    }
    // Fewer than five coins: one per wave; a delay shifts every wave.
    EXPECT_FLOAT_EQ(CoinEffectGenerater::StartTime(3, 4, 0.1f, 0.5f), 0.8f);
    // Twenty-five coins make five per wave, so coin 12 is in wave 12 / 5 = 2 and leaves at 2 * 0.2
    // = 0.4 s.
    EXPECT_FLOAT_EQ(CoinEffectGenerater::StartTime(12, 25, 0.2f, 0.0f), 0.4f);
}

TEST_F(EffectsTest, ControlPointsBendSidewaysOnlyForThreeCoinsOrMore)
{
    const Engine::Vector3 from(0.0f, 0.0f, 0.0f);
    const Engine::Vector3 to(100.0f, 0.0f, 0.0f);
    // With two coins the point stays on the straight line, 0.3 of the way from 0 to 100. The side
    // flag and the offset of 50 have no effect.
    const Engine::Vector3 straight = CoinEffectGenerater::ControlPoint(from, to, 2, 0.3f, true, 50.0f);
    EXPECT_FLOAT_EQ(straight.x, 30.0f);
    EXPECT_FLOAT_EQ(straight.y, 0.0f);
    // From three coins on, the point keeps its x of 30 and is moved 50 units at right angles to
    // the flight. The flag picks the side: true gives y = 50, false gives y = -50.
    const Engine::Vector3 left = CoinEffectGenerater::ControlPoint(from, to, 3, 0.3f, true, 50.0f);
    const Engine::Vector3 right = CoinEffectGenerater::ControlPoint(from, to, 3, 0.3f, false, 50.0f);
    EXPECT_FLOAT_EQ(left.x, 30.0f);
    EXPECT_FLOAT_EQ(left.y, 50.0f);
    EXPECT_FLOAT_EQ(right.y, -50.0f);
}

TEST_F(EffectsTest, ASwarmFliesToItsGoalAndFinishesOnceAfterTheLastGoal)
{
    // A fixed seed makes the random part of the flight the same in every run.
    Framework::AMath::SeedForTests(7);
    Engine::GameObject& layer = Engine::GameObject::Create("Layer");
    layer.AddComponent<Engine::RectTransform>();
    std::vector<std::string> events;
    const Engine::Vector3 goal(200.0f, 300.0f, 0.0f);
    CoinEffectGenerater::Create(CoinTemplate(), &layer.transform(), Engine::Vector3(0.0f), goal, 10, 80.0f, 0.1f, 0.5f,
        0.0f, Engine::Unowned([&] { events.push_back("start"); }), Engine::Unowned([&] { events.push_back("goal"); }),
        Engine::Unowned([&] { events.push_back("finish"); }));
    // The coins are collected before the first step and looked at again after the flight. This
    // works because finished coins are switched off and not destroyed.
    std::vector<Engine::GameObject*> coins;
    for (int i = 0; i < layer.transform().childCount(); ++i) {
        coins.push_back(&layer.transform().GetChild(i)->gameObject());
    }
    ASSERT_EQ(coins.size(), 10u);
    EXPECT_FLOAT_EQ(coins[0]->transform().localScale.x, 0.2f);
    EXPECT_FLOAT_EQ(coins[0]->GetComponent<Engine::Image>()->color.a, 0.0f) << "hidden until it leaves";

    // Three frames are 0.05 s, short of the 0.1 s at which the second wave leaves, so only coins 0
    // and 1 have started.
    Step(3);
    // The first wave has left; the last waits 0.4 s.
    EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 2);
    EXPECT_FLOAT_EQ(coins[0]->GetComponent<Engine::Image>()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(coins[9]->GetComponent<Engine::Image>()->color.a, 0.0f);

    ASSERT_GE(StepUntil([&] { return std::count(events.begin(), events.end(), "finish") == 1; }), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 10);
    EXPECT_EQ(std::count(events.begin(), events.end(), "goal"), 10);
    EXPECT_EQ(events.back(), "finish");
    // The finish belongs to the whole swarm: it comes once, directly after the tenth goal, and not
    // once per coin.
    EXPECT_EQ(events[events.size() - 2], "goal");
    EXPECT_LT(glm::length(coins[9]->transform().localPosition - goal), 0.01f);
    // The coins are checked some frames after the finish, which also gives a second finish the
    // chance to show up.
    Step(20);
    for (Engine::GameObject* coin : coins) {
        EXPECT_FALSE(coin->activeSelf()) << "switched off after its flight";
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "finish"), 1);

    // Nothing at all for no coins.
    CoinEffectGenerater::Create(CoinTemplate(), &layer.transform(), Engine::Vector3(0.0f), goal, 0, 80.0f, 0.1f, 0.5f,
        0.0f, nullptr, nullptr, Engine::Unowned([&] { events.push_back("finish"); }));
    Step(60);
    // The count is still the 1 from the first swarm, so a swarm of no coins does not report a
    // finish either. A caller that waits for the finish must handle zero itself.
    EXPECT_EQ(std::count(events.begin(), events.end(), "finish"), 1);
}

TEST_F(EffectsTest, EffectOffModeSkipsOnlyTheEraceFamily)
{
    // The preference is stored before this test first asks for the manager, whose flag must then
    // be on without any further call.
    Client::Framework::Core::PlayerPrefsEx::SetInt("EffectOffMode", 1);
    EffectManager& effects = EffectManager::Instance();
    EXPECT_TRUE(effects.effectOffMode);
    const Engine::Template* spark = SparkTemplate();
    // With every slot filled, a null result below can come only from the off mode and not from an
    // empty slot.
    effects.effectTemplateList.fill(spark);
    EXPECT_EQ(effects.Play(EffectManager::Effect::EraceRed, Engine::Vector3(0.0f)), nullptr);
    EXPECT_EQ(effects.Play(EffectManager::Effect::EraceJelly3, Engine::Vector3(0.0f)), nullptr);
    EXPECT_NE(effects.Play(EffectManager::Effect::GachaSR, Engine::Vector3(0.0f)), nullptr);
    // Plain Erace still plays in off mode, so the rule cannot be a simple match on the start of
    // the name.
    EXPECT_NE(effects.Play(EffectManager::Effect::Erace, Engine::Vector3(0.0f)), nullptr);
    // An emptied slot gives null as well, so callers must expect null from Play whatever the mode.
    effects.effectTemplateList[static_cast<int>(EffectManager::Effect::Create)] = nullptr;
    EXPECT_EQ(effects.Play(EffectManager::Effect::Create, Engine::Vector3(0.0f)), nullptr);
}

TEST_F(EffectsTest, AnEffectReturnsToThePoolInTheFrameItsParticlesDie)
{
    EffectManager& effects = EffectManager::Instance();
    EXPECT_FALSE(effects.effectOffMode);
    effects.effectTemplateList[static_cast<int>(EffectManager::Effect::GachaSSR)] = SparkTemplate();
    int completed = 0;
    bool parkedWhenReported = false;
    // Declared apart from the call because the callback reads it. The callback runs frames later,
    // when Play has long returned and the pointer is set.
    Engine::GameObject* effect = nullptr;
    effect = effects.Play(EffectManager::Effect::GachaSSR, Engine::Vector3(1.0f, 2.0f, 3.0f), Engine::Unowned([&] {
        ++completed;
        // Records the order inside the callback: the object must be switched off before the caller
        // is told, so a caller may play the same effect again at once.
        parkedWhenReported = !effect->activeSelf();
    }));
    ASSERT_NE(effect, nullptr);
    // The effect was asked for at z = 3 and stands at z = 2.
    EXPECT_FLOAT_EQ(effect->transform().localPosition.z, 2.0f) << "one unit towards the camera";
    ASSERT_GE(StepUntil([&] { return completed > 0; }), 0);
    EXPECT_TRUE(parkedWhenReported);
    EXPECT_TRUE(Framework::ObjectPool::Instance().IsContain(effect));
    // Further frames must not report the same run a second time.
    Step(10);
    EXPECT_EQ(completed, 1);

    // The parked instance is reused and plays (and reports) again.
    Engine::GameObject* again
        = effects.Play(EffectManager::Effect::GachaSSR, Engine::Vector3(0.0f), Engine::Unowned([&] { ++completed; }));
    // The same address proves that the pool handed back the parked object instead of building
    // another one.
    EXPECT_EQ(again, effect);
    ASSERT_GE(StepUntil([&] { return completed == 2; }), 0);
}

TEST_F(EffectsTest, EffectObserverRegistersDirectionalMotions)
{
    // The motion cache is static and outlives a test. It is cleared here as well as at the end,
    // because a failed ASSERT returns before the last line.
    Framework::SpriteAnimation::ClearSpriteCache();
    Engine::GameObject& object = Engine::GameObject::Create("Slash");
    object.AddComponent<Engine::SpriteRenderer>();
    auto& effect = object.AddComponent<Framework::EffectObserver>();
    // The name pattern is filled with 0 to 2 as two digits, giving slash_00 to slash_02. This flip
    // type registers one motion per direction, under the key plus L, R, U or D.
    effect.CreateSpriteAnimation(
        "slash", 0.05f, "Sprites/None", "slash_{0:D2}", 3, Framework::EffectObserver::FlipType::SpriteDirAnimation);
    struct Case {
        const char* suffix;
        bool flipX;
        bool flipY;
    };
    for (const Case& c :
        {Case{"L", false, true}, Case{"R", true, false}, Case{"U", true, true}, Case{"D", true, false}}) {
        const auto* motion = Framework::SpriteAnimation::GetAnimation(std::string("slash") + c.suffix);
        ASSERT_NE(motion, nullptr) << c.suffix;
        EXPECT_EQ(motion->playType, Framework::SpriteAnimationModel::PlayType::Once);
        EXPECT_EQ(motion->spriteNameList, (std::vector<std::string>{"slash_00", "slash_01", "slash_02"}));
        EXPECT_EQ(motion->FlipX(2), c.flipX) << c.suffix;
        EXPECT_EQ(motion->FlipY(0), c.flipY) << c.suffix;
    }
    // Nothing is stored under the bare key, so a directional effect can only be looked up with its
    // suffix.
    EXPECT_EQ(Framework::SpriteAnimation::GetAnimation("slash"), nullptr);

    // Without a finish action the sprite object hides at the end.
    effect.Play(1);
    // Direction 1 selects the motion with the suffix R.
    EXPECT_TRUE(log.Has("Effect:slashR"));
    EXPECT_EQ(effect.spriteAnimation().currentMotionKey(), "slashR");
    // The predicate also drives the effect: StepUntil calls it before each step, so OnUpdate is
    // called by hand once per frame until the object hides.
    ASSERT_GE(StepUntil([&] {
        effect.OnUpdate();
        return !object.activeSelf();
    }),
        0);
    Framework::SpriteAnimation::ClearSpriteCache();
}

TEST_F(EffectsTest, WorldPointsLandOnTheInterfaceLayer)
{
    Engine::GameObject& cameraObject = Engine::GameObject::Create("MainCamera");
    cameraObject.transform().localPosition = Engine::Vector3(0.0f, 0.0f, -10.0f);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    // The orthographic size is half the visible height, so the camera shows 10 world units from
    // bottom to top.
    camera.orthographicSize = 5.0f;
    Engine::GameObject& canvas = Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    // One frame lets the canvas take its size before points are converted with it.
    Step();

    auto& ui = Framework::UIEffectManager::Instance();
    ui.camera3D = &camera;
    ui.canvasRect = canvas.GetComponent<Engine::RectTransform>();
    const Engine::Vector3 centre = ui.SpritePosition2UIPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
    // The world origin lies on the camera's axis and lands on (0, 0), so interface positions count
    // from the middle of the canvas.
    EXPECT_NEAR(centre.x, 0.0f, 0.01f);
    EXPECT_NEAR(centre.y, 0.0f, 0.01f);
    // One world unit is a tenth of the screen's height.
    const Engine::Vector3 up = ui.SpritePosition2UIPosition(Engine::Vector3(1.0f, 2.0f, 5.0f));
    // The canvas is 1136 units high, so one world unit is 1136 / 10 = 113.6 and the point (1, 2)
    // lands on (113.6, 227.2). Its depth of 5 is dropped, and z comes out as 0.
    EXPECT_NEAR(up.x, 113.6f, 0.05f);
    EXPECT_NEAR(up.y, 227.2f, 0.05f);
    EXPECT_FLOAT_EQ(up.z, 0.0f);
}

} // namespace
