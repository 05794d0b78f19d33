/*
 * Checks how a camera controller swaps plugins by name and what the individual shots do to a
 * camera, a target and a runner. The tests share one rig; all but the continue case add plugins to
 * it, select one and read the transforms back. Where a shot moves over time, the world is stepped
 * first and the controller updated after it, so that the update works with the new frame time.
 * Positions that a shot picks up at its selection have to be set before ChangePlugin.
 */
#include "game/controllers/camera/CameraController.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/controllers/camera/ClearCameraPlugin.h"
#include "game/controllers/camera/FailedCameraPlugin.h"
#include "game/controllers/camera/LargeJumpCameraPlugin.h"
#include "game/controllers/camera/NormalCameraPlugin.h"
#include "game/controllers/camera/StartCameraPlugin.h"

namespace {

using namespace Client::Game;
using Engine::Vector3;

/// Counts how often it is set up and torn down.
class CountingPlugin final : public CameraPlugin {
public:
    void OnInitialize(Engine::Camera* c) override
    {
        CameraPlugin::OnInitialize(c);
        initializes += 1;
    }
    void OnDestroy() override { destroys += 1; }
    int initializes = 0;
    int destroys = 0;
};

class CameraRig : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& cameraObject = Engine::GameObject::Create("MainCamera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        target = &Engine::GameObject::Create("Target").transform();
        runner = &Engine::GameObject::Create("Runner").transform();
        controller = &Engine::GameObject::Create("CameraController").AddComponent<CameraController>();
        // Camera, target and runner are handed over before a test selects a plugin, so the shot's
        // setup already finds them in place.
        controller->SetCamera(camera);
        controller->SetTarget(target);
        controller->SetPlayer(runner);
    }

    Engine::World world;
    Engine::Camera* camera = nullptr;
    Engine::Transform* target = nullptr;
    Engine::Transform* runner = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraRig, ReselectingWithoutForceKeepsThePluginAsItIs)
{
    // The controller takes over the unique_ptr and returns a reference to the same object, so the
    // cast is valid and the counters stay readable.
    auto& counting = static_cast<CountingPlugin&>(controller->AddPlugin(std::make_unique<CountingPlugin>()));
    controller->AddPlugin(std::make_unique<StartCameraPlugin>());
    EXPECT_EQ(controller->ChangePlugin("CountingPlugin"), &counting);
    EXPECT_EQ(controller->ChangePlugin("CountingPlugin"), &counting);
    EXPECT_EQ(counting.initializes, 1);
    EXPECT_EQ(counting.destroys, 0);
    // Forcing restarts the selected plugin in place: one teardown (0 to 1) and one more setup (1
    // to 2).
    controller->ChangePlugin("CountingPlugin", true);
    EXPECT_EQ(counting.initializes, 2);
    EXPECT_EQ(counting.destroys, 1);

    EXPECT_EQ(controller->ChangePlugin("NeverAdded"), nullptr);
    EXPECT_EQ(controller->currentPlugin, &counting) << "an unknown name leaves the current plugin";
    controller->ChangePlugin("StartCameraPlugin");
    // The forced restart gave the first teardown and leaving for another plugin gives the second;
    // the failed lookup in between added none.
    EXPECT_EQ(counting.destroys, 2);
}

TEST_F(CameraRig, StartShotStandsBehindAndAboveTheTarget)
{
    target->localPosition = Vector3(1.0f, 2.0f, 3.0f);
    controller->AddPlugin(std::make_unique<StartCameraPlugin>());
    controller->ChangePlugin("StartCameraPlugin");
    // The shot sits at an offset of (0, 3, -10) from the target, so (1, 2, 3) leads to (1, 5, -7).
    EXPECT_EQ(camera->transform().localPosition, Vector3(1.0f, 5.0f, -7.0f));
    const Vector3 toTarget = glm::normalize(target->position() - camera->transform().position());
    EXPECT_NEAR(glm::dot(camera->transform().forward(), toTarget), 1.0f, 1e-4f);
}

TEST_F(CameraRig, SmallFrameTimesMayHoldTheBaseAndLargeJumpStepsButNeverTheNormalOne)
{
    controller->AddPlugin(std::make_unique<LargeJumpCameraPlugin>());
    controller->AddPlugin(std::make_unique<NormalCameraPlugin>());
    camera->transform().localPosition = Vector3(6.99f, 3.99f, 0.0f); // almost where the jump shot wants it
    controller->ChangePlugin("LargeJumpCameraPlugin");
    // Read after the selection, so that a placement made during the plugin's setup is not mistaken
    // for movement in the update.
    const Vector3 before = camera->transform().localPosition;
    world.Step(0.001f);
    controller->OnUpdate();
    EXPECT_EQ(camera->transform().localPosition, before) << "|s| <= dt: the camera stays";

    controller->ChangePlugin("NormalCameraPlugin");
    const Vector3 normalBefore = camera->transform().localPosition;
    world.Step(0.001f);
    controller->OnUpdate();
    EXPECT_NE(camera->transform().localPosition, normalBefore);
}

TEST_F(CameraRig, FailedShotFollowsTheFallAtTheStartHeight)
{
    runner->localPosition = Vector3(0.0f, 2.0f, 0.0f);
    controller->AddPlugin(std::make_unique<FailedCameraPlugin>());
    controller->ChangePlugin("FailedCameraPlugin");
    // The fall comes after the selection: the target keeps the height 2 found then and takes only
    // the runner's new z, hence (0, 2, 1).
    runner->localPosition = Vector3(0.0f, -3.0f, 1.0f);
    world.Step(0.1f);
    controller->OnUpdate();
    EXPECT_EQ(target->position(), Vector3(0.0f, 2.0f, 1.0f));
    EXPECT_LT(camera->transform().localPosition.y, 0.0f) << "below the road, heading for twice the runner's depth";
}

TEST_F(CameraRig, ContinueLiftsTargetAndCameraToTheRunner)
{
    runner->localPosition = Vector3(0.0f, 4.0f, 0.0f);
    target->localPosition = Vector3(0.0f, 1.0f, 0.0f);
    camera->transform().localPosition = Vector3(0.0f, 3.0f, -10.0f);
    // The runner's height is added, not assigned: 1 + 4 = 5 and 3 + 4 = 7, so the camera stays 2
    // above the target.
    controller->SetCameraPosition();
    EXPECT_FLOAT_EQ(target->localPosition.y, 5.0f);
    EXPECT_FLOAT_EQ(camera->transform().localPosition.y, 7.0f);
}

} // namespace
