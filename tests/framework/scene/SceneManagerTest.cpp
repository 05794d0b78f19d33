/*
 * Checks scene changes behind a fading cover, and with them SceneGraph and StretchScreen. Load
 * starts a fade-out, stepping the world raises the cover's alpha, and the target scene is loaded
 * when the fade ends. The cover then stays opaque until a separate FadeIn reveals the new scene.
 * Frames have a fixed length, so a fade's progress can be worked out from the number of frames
 * stepped.
 */
#include "framework/scene/SceneManager.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "framework/scene/SceneGraph.h"
#include "framework/scene/transitions/ColorFadeTransition.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Client::Framework;
using Step = SceneManager::Step;

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each scene builds a single root object. The lambda keeps a copy of the pointer to a
        // string literal, which stays valid after the loop.
        for (const char* name : {"FadeA", "FadeB", "FadeC"}) {
            Engine::SceneRegistry::Register(name, [name] { Engine::GameObject::Create(std::string("root") + name); });
        }
        world.LoadSceneImmediately("FadeA");
        manager = &SceneManager::Instance();
        manager->Initialize();
        // The transition lives on a child object of the manager, under the same name that Load,
        // FadeIn and FadeOut take as an argument.
        fade = manager->transform().Find("ColorFadeTransition")->gameObject().GetComponent<ColorFadeTransition>();
        ASSERT_NE(fade, nullptr);
    }

    // At 0.05 s a frame, a 0.25 s fade lasts five frames and a 0.5 s fade ten.
    void StepFrames(int n) { world.StepFrames(n, 0.05f); }

    TestSupport::LogCapture log;
    Engine::World world;
    SceneManager* manager = nullptr;
    ColorFadeTransition* fade = nullptr;
};

TEST_F(SceneManagerTest, LoadFadesOutThenLoadsAndFadeInRevealsTheNewScene)
{
    manager->Load("FadeB", 0.25f, "ColorFadeTransition");
    EXPECT_EQ(manager->step, Step::FadeOut);
    EXPECT_TRUE(manager->IsFading());
    StepFrames(2);
    EXPECT_NEAR(fade->fadeAlpha, 0.4f, 1e-5f) << "lerp(0, 1, 0.1 / 0.25)";
    EXPECT_EQ(world.activeSceneName(), "FadeA");
    StepFrames(3); // 0.25 s reached in the fifth frame: the scene loads at its end
    EXPECT_EQ(world.activeSceneName(), "FadeB");
    // The manager is idle again although the cover is still opaque: revealing the scene is a step
    // of its own.
    EXPECT_EQ(manager->step, Step::Idle);
    EXPECT_FLOAT_EQ(fade->fadeAlpha, 1.0f);
    EXPECT_TRUE(fade->gameObject().activeSelf()) << "the cover stays drawn at full opacity";
    EXPECT_EQ(&SceneManager::Instance(), manager) << "survives the load";

    manager->FadeIn(0.25f, "ColorFadeTransition");
    StepFrames(1);
    // One frame is 0.05 / 0.25 = 0.2 of the fade, so the alpha has dropped from 1 to 0.8.
    EXPECT_NEAR(fade->fadeAlpha, 0.8f, 1e-5f);
    StepFrames(4);
    EXPECT_FALSE(fade->gameObject().activeSelf());
    EXPECT_EQ(manager->currentTransition, nullptr);
    EXPECT_EQ(manager->targetSceneName, "");
    EXPECT_FALSE(manager->IsFading());
}

TEST_F(SceneManagerTest, SecondLoadDuringAFadeOutLoadsAtOnceAndAgainAtTheEnd)
{
    manager->Load("FadeB", 0.25f, "ColorFadeTransition");
    StepFrames(1);
    // Changes the target but does not restart the running fade, whose first frame has already
    // passed.
    manager->Load("FadeC", 0.25f, "ColorFadeTransition");
    StepFrames(1);
    EXPECT_EQ(world.activeSceneName(), "FadeC") << "loaded at the end of that frame";
    EXPECT_EQ(manager->step, Step::FadeOut) << "the running fade-out goes on";
    const int loads = world.sceneLoadCount();
    // Frames three to five of the first fade. Its 0.25 s count from the first Load; counted from
    // the second, only four frames would have passed.
    StepFrames(3);
    EXPECT_EQ(world.sceneLoadCount(), loads + 1) << "and when it ends it loads the target again";
    EXPECT_EQ(world.activeSceneName(), "FadeC");
}

TEST_F(SceneManagerTest, NegativeTimeReusesThePreviousLengthAndZeroEndsInOneFrame)
{
    manager->FadeOut(0.5f, "ColorFadeTransition");
    StepFrames(10);
    // A negative time keeps the 0.5 s of the fade-out before it, so ten frames are needed again.
    manager->FadeIn(-1.0f, "ColorFadeTransition");
    EXPECT_FLOAT_EQ(fade->TargetTime, 0.5f);
    StepFrames(10);
    EXPECT_FALSE(fade->gameObject().activeSelf());

    manager->FadeIn(0.0f, "ColorFadeTransition");
    // Even a zero-length fade switches the cover on at the call; the work of ending it is left to
    // the next frame.
    EXPECT_TRUE(fade->gameObject().activeSelf());
    StepFrames(1);
    EXPECT_FALSE(fade->gameObject().activeSelf()) << "a zero-length fade-in switches the cover off in its first frame";
    EXPECT_FLOAT_EQ(fade->fadeAlpha, 0.0f);

    manager->Load("FadeB", 0.0f, "ColorFadeTransition");
    StepFrames(1);
    EXPECT_EQ(world.activeSceneName(), "FadeB");
}

TEST_F(SceneManagerTest, MissingTransitionIsReportedAndAbandoned)
{
    manager->Load("FadeB", 0.25f, "NoSuchTransition");
    EXPECT_TRUE(log.Has("[NoSuchTransition]がありません"));
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Assert, "Assert Failed!!"));
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Assert, "SceneTransition [NoSuchTransition] is NOT FOUND"));
    // The target name is recorded even though the load is given up, so it alone does not tell that
    // a load is under way.
    EXPECT_EQ(manager->targetSceneName, "FadeB");
    EXPECT_EQ(manager->step, Step::Idle);
    // Twice the length of the requested fade, so a load that was merely delayed would show up
    // here.
    StepFrames(10);
    EXPECT_EQ(world.activeSceneName(), "FadeA");
}

TEST_F(SceneManagerTest, ASecondManagerPlacedLaterRemovesItself)
{
    auto& copy = Engine::GameObject::Create("LateManager").AddComponent<SceneManager>();
    // The copy is destroyed during the step, which would leave the plain reference dangling. The
    // Ref turns false instead and can still be tested.
    Engine::Ref<SceneManager> copyRef(&copy);
    StepFrames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(&SceneManager::Instance(), manager);
}

TEST(SceneGraph, MapsChildrenByNameAndTheFirstDuplicateWins)
{
    TestSupport::LogCapture log;
    Engine::World world;
    auto& root = Engine::GameObject::Create("Graph");
    auto& graph = root.AddComponent<SceneGraph>();
    auto& ui = Engine::GameObject::Create("UI", &root.transform());
    // A deliberate duplicate: it costs one log line, and Get("UI") still returns the child created
    // first.
    Engine::GameObject::Create("UI", &root.transform());
    Engine::GameObject::Create("World", &root.transform());
    EXPECT_EQ(&SceneGraph::Instance(), &graph);
    EXPECT_EQ(log.Count("SceneGraph内に同一名[UI]が存在します"), 1);
    EXPECT_EQ(graph.Get("UI"), &ui.transform());

    auto& item = Engine::GameObject::Create("item");
    graph.AddObject("World", item);
    EXPECT_EQ(item.transform().parent()->gameObject().name, "World");
    // An unknown layer is reported and the item is left where it was, under "World".
    graph.AddObject("Nope", item);
    EXPECT_EQ(item.transform().parent()->gameObject().name, "World");
    EXPECT_EQ(graph.Get("Nope"), nullptr);
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Assert, "Layer[{0}]はSceneGraphにありません"));
}

} // namespace

#include "engine/camera/Camera.h"
#include "framework/scene/StretchScreen.h"

namespace {

TEST(StretchScreen, SizesItsCameraWhenCreated)
{
    Engine::World world;
    auto& object = Engine::GameObject::Create("Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    // The camera must be on the object first. The size is set while the component is being added,
    // with no frame stepped: 1136 * 0.5 / 0.01 = 56800.
    object.AddComponent<Client::Framework::StretchScreen>(1136.0f, 0.01f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1136.0f * 0.5f / 0.01f);
}

} // namespace
