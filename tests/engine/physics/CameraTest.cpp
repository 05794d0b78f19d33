/*
 * Tests a camera's conversions between world, camera and screen space, its screen rays, the choice
 * of the main camera and the layer mask. Tests get their cameras from MakeCamera, change public
 * fields and read the results back at once, without stepping the world. The expected numbers rest
 * on a screen 640 wide and 1136 high, with (0, 0) at the bottom left and z holding the depth along
 * the camera's forward.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using Engine::Camera;
using Engine::Vector3;
using Engine::Vector4;

// Compares axis by axis with an absolute tolerance. A failure is reported at a line in here, so
// callers that loop over cases need SCOPED_TRACE to tell which case broke.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetQuiet(true); }

    // The position has to be set before LookAt, because the facing direction runs from the
    // object's position to the target.
    Camera& MakeCamera(const char* name, const Vector3& position, const Vector3& target)
    {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.transform().localPosition = position;
        object.transform().LookAt(target);
        return object.AddComponent<Camera>();
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own world,
    // already in place when MakeCamera creates objects.
    Engine::World world;
};

TEST_F(CameraTest, ScreenAndWorldRoundTrip)
{
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 target;
    };
    const Case cases[] = {
        {true, {0, 0, -10}, {0, 0, 0}},
        {false, {0, 0, -10}, {0, 0, 0}},
        {false, {3, 8, -6}, {0, 1, 4}}, // looking down and across, as the run camera does
        {true, {-2, 5, 1}, {1, 0, 9}},
    };
    // The centre, two opposite corners and an off-centre point, at depths from 1 to 25. In the
    // first two cases the centre at depth 10 lands on the world origin, in both projections.
    const Vector3 screens[] = {{320, 568, 10}, {0, 0, 1}, {640, 1136, 25}, {100, 900, 3.5f}};
    for (const Case& c : cases) {
        Camera& camera = MakeCamera("Camera", c.position, c.target);
        camera.orthographic = c.orthographic;
        camera.orthographicSize = 6.0f;
        for (const Vector3& screen : screens) {
            SCOPED_TRACE(testing::Message()
                << "ortho " << c.orthographic << " screen " << screen.x << "," << screen.y << "," << screen.z);
            const Vector3 world = camera.ScreenToWorldPoint(screen);
            ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-3f);
            // The depth is the distance along the camera's forward.
            EXPECT_NEAR(glm::dot(world - c.position, camera.transform().forward()), screen.z, 1e-3f);
        }
        camera.gameObject().Destroy();
    }
}

TEST_F(CameraTest, LeftHandedViewMatchesLookAtAndProjection)
{
    // The camera looks along +z from z = -10, so a world point's depth is its z plus 10.
    Camera& camera = MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
    // The target is at the screen's centre, ten units deep.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {320, 568, 10});
    // World +x is to the right and +y up on the screen.
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 320.0f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 0}).y, 568.0f);
    // Camera space keeps the axes: forward is +z.
    ExpectNear(Vector3(camera.worldToCameraMatrix() * Vector4(0, 0, 0, 1)), {0, 0, 10});

    // The projection matrix agrees with the screen conversion.
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vector3 world(1.5f, -2.0f, 4.0f);
        // Read from right to left: world to camera space first, then the projection. The point at
        // world z = 4 is 14 deep here.
        const Vector4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix() * Vector4(world, 1.0f);
        // The divide by w is what makes the perspective pass comparable. In the orthographic pass
        // it changes nothing, so one formula serves both.
        const Vector3 ndc = Vector3(clip) / clip.w;
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // Maps -1..1 onto 0..640, so 0 falls on the centre column, 320. The height below works the
        // same way with 1136.
        EXPECT_NEAR((ndc.x + 1) * 0.5f * 640, screen.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f * 1136, screen.y, 1e-2f);
        // Near plane at -1, far plane at +1.
        const Vector4 nearClip = camera.projectionMatrix() * Vector4(0, 0, camera.nearClipPlane, 1);
        // Both points are given in camera space already, on the forward axis, so the projection is
        // applied without worldToCameraMatrix.
        const Vector4 farClip = camera.projectionMatrix() * Vector4(0, 0, camera.farClipPlane, 1);
        EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-4f);
        EXPECT_NEAR(farClip.z / farClip.w, 1.0f, 1e-4f);
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeight)
{
    Camera& camera = MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    // The top edge of the screen lies orthographicSize, 5 units, above the centre. Depth 10 from z
    // = -10 puts the point on z = 0.
    ExpectNear(camera.ScreenToWorldPoint({320, 1136, 10}), {0, 5, 0});
    // Half the width follows from the aspect ratio: 5 * 640 / 1136 is about 2.82 units.
    ExpectNear(camera.ScreenToWorldPoint({640, 568, 10}), {5.0f * 640 / 1136, 0, 0});
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlane)
{
    Camera& camera = MakeCamera("Camera", {0, 2, -10}, {0, 2, 0});
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Engine::Ray ray = camera.ScreenPointToRay(Engine::Vector2(480, 300));
        // The unit length is what lets GetPoint take a distance in world units.
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // Every point of the ray shows at the same screen point.
        for (float distance : {0.0f, 5.0f, 40.0f}) {
            const Vector3 screen = camera.WorldToScreenPoint(ray.GetPoint(distance));
            EXPECT_NEAR(screen.x, 480.0f, 1e-2f);
            EXPECT_NEAR(screen.y, 300.0f, 1e-2f);
        }
        // The near plane is measured by depth along the camera's forward, not by distance along
        // the ray. For an off-centre perspective ray the two differ.
        EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClipPlane, 1e-4f);
    }
}

TEST_F(CameraTest, MainPrefersTheMainCameraObject)
{
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera("UICamera", {0, 0, -1}, {0, 0, 0});
    // With no object called "MainCamera", an enabled camera under another name is still returned
    // rather than null.
    EXPECT_EQ(Camera::main(), &first);
    Camera& mainCamera = MakeCamera("MainCamera", {0, 0, -1}, {0, 0, 0});
    // The name outweighs creation order: the camera made second takes over.
    EXPECT_EQ(Camera::main(), &mainCamera);
    mainCamera.enabled = false;
    EXPECT_EQ(Camera::main(), &first);
    // Enabled again first, so that the inactive object alone accounts for the fallback checked
    // next.
    mainCamera.enabled = true;
    mainCamera.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
}

TEST_F(CameraTest, CullingMaskByLayer)
{
    Camera& camera = MakeCamera("Camera", {0, 0, -1}, {0, 0, 0});
    // Bit n stands for layer n, so this mask is 1 + 32 = 33 and the bit for layer 4 is clear.
    camera.cullingMask = (1u << 0) | (1u << 5);
    EXPECT_TRUE(camera.IsLayerVisible(0));
    EXPECT_TRUE(camera.IsLayerVisible(5));
    EXPECT_FALSE(camera.IsLayerVisible(4));
    // Layers 32 and -1 have no bit in a 32-bit mask, and shifting by them is undefined in C++. The
    // answer has to come from a range check, not from a bare shift.
    EXPECT_FALSE(camera.IsLayerVisible(32));
    EXPECT_FALSE(camera.IsLayerVisible(-1));
}

} // namespace
