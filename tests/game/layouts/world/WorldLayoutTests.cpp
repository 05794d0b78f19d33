/*
 * Builds the cubes, runner and backdrop of the run, steps a world and draws it without a window,
 * then compares objects, draw counters and pixels with what the design calls for. Cube design,
 * backdrop and skin come from stored preferences and the language setting, so a test that depends
 * on one writes it before it builds anything. Tests that draw step a frame first, because
 * per-frame work such as a cube's fade reaches the renderers only then. The pixel checks count on
 * a picture of 640 by 1136.
 */
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ScenePass.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "game/controllers/cube/CubeActor.h"
#include "game/controllers/player/PlayerTextureSwitcher.h"
#include "game/layouts/world/BackgroundBuilder.h"
#include "game/layouts/world/CubeTemplateBuilder.h"
#include "game/layouts/world/RunnerModelBuilder.h"
#include "game/layouts/world/WorldArtLibrary.h"
#include "game/layouts/world/WorldTemplates.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempPrefsStore.h"

namespace Client::Game {
namespace {

using Engine::Vector3;
using Framework::Core::PlayerPrefsEx;
using Rgba = std::array<int, 4>;

// Gives each test its own preference store, world and scene pass. The base SetUp goes first so the
// store is in place before the templates are registered; LoadTemplate finds the cube by its path
// only after that registration.
class WorldLayoutTests : public TempPrefsStore {
protected:
    void SetUp() override
    {
        TempPrefsStore::SetUp();
        WorldTemplates::RegisterAll();
    }

    Engine::Camera& AddCamera(const Vector3& position, const Vector3& lookAt)
    {
        Engine::GameObject& object = Engine::GameObject::Create("MainCamera");
        object.transform().localPosition = position;
        object.transform().LookAt(lookAt);
        return object.AddComponent<Engine::Camera>();
    }

    // Draws one whole frame and hands back its pixels as RGBA bytes. The size read back is
    // dropped, since PixelAt works with a fixed width. Call it after stepping the world, as it
    // steps nothing itself.
    std::vector<std::uint8_t> Render(Engine::Renderer& renderer)
    {
        renderer.BeginFrame(Engine::Color::Black());
        pass.Draw(renderer);
        renderer.EndFrame();
        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(renderer.ReadPixels(rgba, width, height));
        return rgba;
    }

    static Rgba PixelAt(const std::vector<std::uint8_t>& rgba, int x, int y)
    {
        // Rows follow one another, 640 pixels of four bytes each: pixel (1, 1) starts at (1 * 640
        // + 1) * 4 = 2564. The indices are not checked, so x must stay below 640 and y below 1136.
        const std::size_t at = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    Engine::World world;
    Engine::ScenePass pass;
};

TEST_F(WorldLayoutTests, CubeTemplateFollowsTheStoredDesign)
{
    struct Case {
        int stored;
        int shown;
    };
    // 0 is "never chosen"; an id beyond the shipped designs falls back too.
    for (const Case c : {Case{0, 1}, Case{3, 3}, Case{10, 10}, Case{11, 1}, Case{-2, 1}}) {
        SCOPED_TRACE(c.stored);
        // Stored before the template is loaded and instantiated, so the choice is already there
        // whichever of the two reads it. The cases 10 and 11 sit on either side of the last valid
        // id: 10 is shown as it is, 11 becomes 1.
        PlayerPrefsEx::SetInt("CurrentCubeSheetIndex", c.stored, true);
        const Engine::Template* cubeTemplate = Engine::Resources::LoadTemplate(CubeTemplateBuilder::TemplatePath);
        ASSERT_NE(cubeTemplate, nullptr);
        Engine::GameObject& cube = cubeTemplate->Instantiate();
        auto* actor = cube.GetComponent<CubeActor>();
        ASSERT_NE(actor, nullptr);
        Engine::GameObject* visual = actor->cubeObject.Get();
        ASSERT_NE(visual, nullptr);
        EXPECT_EQ(visual->name, "CubeObject");
        EXPECT_EQ(&actor->CubeNode(), &visual->transform());
        auto* collider = visual->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->size, Vector3(1.0f));
        auto* renderer = visual->GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // The cube must hold the library's own material object, not an equal copy; sharing it is
        // what lets many cubes go out in one draw call.
        EXPECT_EQ(renderer->sharedMaterial, WorldArtLibrary::CubeMaterial(c.shown));
        ASSERT_NE(renderer->sharedMaterial->mainTexture, nullptr) << "the design's sheet is shipped";
        EXPECT_EQ(renderer->sharedMaterial->mainTexture->width(), WorldArt::CubeSheetWidth);
    }
    // Guards the loop above: if two designs resolved to one sheet, each comparison there would
    // still pass.
    EXPECT_NE(WorldArtLibrary::CubeMaterial(2)->mainTexture, WorldArtLibrary::CubeMaterial(3)->mainTexture);
}

// Eleven columns of four cubes give 44 instances, and they must cost a single draw call even
// though one of them has its own alpha. Fading a cube therefore may not split the batch; the whole
// batch turns blended instead.
TEST_F(WorldLayoutTests, ARoadOfTemplateCubesIsOneInstancedCallAndFadesPerCube)
{
    const Engine::Template* cubeTemplate = Engine::Resources::LoadTemplate(CubeTemplateBuilder::TemplatePath);
    Engine::GameObject& root = Engine::GameObject::Create("CubeRoot");
    std::vector<CubeActor*> cubes;
    for (int column = 0; column < 11; ++column) {
        for (int height = 0; height < 4; ++height) {
            Engine::GameObject& cube = cubeTemplate->Instantiate(&root.transform());
            cube.transform().localPosition = Vector3(0.0f, static_cast<float>(height), static_cast<float>(column));
            cubes.push_back(cube.GetComponent<CubeActor>());
        }
    }
    AddCamera(Vector3(9.3f, 2.8f, -4.0f), Vector3(0.0f, 1.0f, 2.0f));
    cubes.front()->SetAlpha(0.25f);
    world.StepFrames(1);

    Engine::NullRenderer renderer;
    renderer.SetSceneRasterised(false);
    // Only the counters and the pass's views matter here, so the returned pixels are ignored. The
    // views are read after this call because drawing fills them.
    Render(renderer);
    EXPECT_EQ(renderer.drawCallCount(), 1);
    EXPECT_EQ(renderer.sceneInstanceCount(), 44);
    // The cube's fade reached its renderer in the frame's late update.
    const auto* faded = cubes.front()->cubeObject->GetComponent<Engine::MeshRenderer>();
    EXPECT_FLOAT_EQ(faded->color.a, 0.25f);
    ASSERT_EQ(pass.views().size(), 1u);
    EXPECT_TRUE(pass.views()[0].batches()[0].blended);
}

TEST_F(WorldLayoutTests, RunnerModelSwingsItsLimbsAboutTheJoints)
{
    Engine::GameObject& model = RunnerModelBuilder::Build(nullptr);
    for (const auto& shape : RunnerModelBuilder::Parts()) {
        SCOPED_TRACE(shape.name);
        // A part without a parent name hangs directly from the model's root; the others are looked
        // up under the named part.
        Engine::Transform* under = shape.parent ? model.transform().Find(shape.parent) : &model.transform();
        ASSERT_NE(under, nullptr);
        Engine::Transform* part = under->Find(shape.name);
        ASSERT_NE(part, nullptr);
        EXPECT_NE(part->gameObject().GetComponent<Engine::MeshRenderer>(), nullptr);
    }
    // The paths animation clips name the parts by.
    for (const char* path : {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "LegL", "LegR"}) {
        EXPECT_NE(Engine::AnimationClip::FindPath(model.transform(), path), nullptr) << path;
    }
    Engine::Transform& arm = *model.transform().Find("Body")->Find("ArmR");
    const auto lowestPoint = [&arm] {
        // The arm's box hangs from the shoulder: its far end is the lowest
        // vertex of its mesh in world space.
        const auto* filter = arm.gameObject().GetComponent<Engine::MeshFilter>();
        const Engine::Matrix4 toWorld = arm.localToWorldMatrix();
        // Starts far above the model so that the first vertex always replaces it.
        Vector3 lowest(0.0f, 1e9f, 0.0f);
        for (const auto& vertex : filter->mesh->vertices()) {
            const Vector3 world = Vector3(toWorld * Engine::Vector4(vertex.position, 1.0f));
            if (world.y < lowest.y) {
                lowest = world;
            }
        }
        return lowest;
    };
    const Vector3 hanging = lowestPoint();
    // The shoulder is at 0.75 + 0.65 = 1.4 and the arm reaches 0.625 below it, so the hand hangs
    // at 0.775.
    EXPECT_NEAR(hanging.y, 0.75f + 0.65f - 0.625f, 1e-4f);
    // Swinging the arm forwards by 90 degrees about its shoulder lifts the
    // hand to shoulder height, in front of the runner (+z).
    arm.localRotation = glm::angleAxis(glm::radians(-90.0f), Vector3(1, 0, 0));
    const auto* filter = arm.gameObject().GetComponent<Engine::MeshFilter>();
    // Taken again after the rotation, as a matrix fetched earlier would still describe the hanging
    // arm. Turning -90 degrees about x sends a point at y = -0.625 to z = +0.625, which is the
    // reach expected below.
    const Engine::Matrix4 toWorld = arm.localToWorldMatrix();
    float farthestZ = -1e9f;
    for (const auto& vertex : filter->mesh->vertices()) {
        farthestZ = std::max(farthestZ, (toWorld * Engine::Vector4(vertex.position, 1.0f)).z);
    }
    EXPECT_NEAR(farthestZ, 0.625f, 1e-4f);
    EXPECT_NEAR(arm.position().y, 1.4f, 1e-4f) << "the shoulder stays put";
}

TEST_F(WorldLayoutTests, RunnerShowsTheOtherSkinOutsideEnglish)
{
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        Engine::World fresh;
        // The language is set before the model is built and the frame is stepped, because the skin
        // is chosen by the end of that first frame. A separate world keeps the two languages'
        // models apart.
        Engine::Settings::Set("systemLanguage", language);
        Engine::GameObject& model = RunnerModelBuilder::Build(nullptr);
        fresh.StepFrames(1);
        const auto expected = std::string(language) == "en" ? WorldArtLibrary::RunnerTexture()
                                                            : WorldArtLibrary::RunnerAnotherTexture();
        ASSERT_NE(expected, nullptr);
        for (auto* renderer : model.GetComponentsInChildren<Engine::MeshRenderer>()) {
            // Compares addresses, so each part has to use the very texture the library hands out.
            EXPECT_EQ(&renderer->EffectiveTexture(), expected.get()) << renderer->gameObject().name;
        }
    }
}

TEST_F(WorldLayoutTests, BackgroundFillsTheViewWithTheChosenPicture)
{
    PlayerPrefsEx::SetInt("CurrentBackGroundIndex", 3, true);
    Engine::Camera& camera = AddCamera(Vector3(0.0f, 2.0f, -5.0f), Vector3(0.0f, 1.0f, 5.0f));
    // Magenta is a marker: the horizon colour check below can pass only if Build replaces it.
    camera.backgroundColor = Engine::Color{1, 0, 1, 1};
    Engine::GameObject& quad = BackgroundBuilder::Build(&camera.transform());
    EXPECT_EQ(quad.transform().parent(), &camera.transform());
    const auto texture = WorldArtLibrary::BackgroundTexture(3);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(quad.GetComponent<Engine::MeshRenderer>()->EffectiveTexture().pixels(), texture->pixels());
    EXPECT_EQ(camera.backgroundColor, BackgroundBuilder::HorizonColor(*texture));

    // A wider view after a plugin's change still leaves no edge uncovered.
    camera.fieldOfView = 75.0f;
    // The view was widened after the quad was built, so a frame has to run before drawing for a
    // fit made per frame to see the 75 degrees.
    world.StepFrames(1);
    Engine::NullRenderer renderer;
    const auto rgba = Render(renderer);
    const auto texel = [&](int x, int y) {
        const std::uint8_t* p = texture->PixelAt(x, y);
        return Rgba{p[0], p[1], p[2], 255};
    };
    const auto near = [](const Rgba& a, const Rgba& b) {
        // Red, green and blue may each differ by up to 23, which leaves room for sampling between
        // texels; alpha is not compared.
        return std::abs(a[0] - b[0]) < 24 && std::abs(a[1] - b[1]) < 24 && std::abs(a[2] - b[2]) < 24;
    };
    EXPECT_TRUE(near(PixelAt(rgba, 1, 1), texel(0, 0)));
    // One pixel in from the far corner must show the last texel, as (1, 1) shows the first.
    // Together with the centre this catches a picture that is cropped, mirrored or short of the
    // edges.
    EXPECT_TRUE(near(PixelAt(rgba, 638, 1134), texel(WorldArt::BackgroundWidth - 1, WorldArt::BackgroundHeight - 1)));
    EXPECT_TRUE(near(PixelAt(rgba, 320, 568), texel(WorldArt::BackgroundWidth / 2, WorldArt::BackgroundHeight / 2)));
}

TEST_F(WorldLayoutTests, HeadlessPictureOfTheRunShowsRoadRunnerAndBackground)
{
    PlayerPrefsEx::SetInt("CurrentCubeSheetIndex", 2, true);
    // The snowfield: pale where the bricks are red.
    PlayerPrefsEx::SetInt("CurrentBackGroundIndex", 4, true);
    Engine::Camera& camera = AddCamera(Vector3(9.3f, 2.8f, -4.0f), Vector3(0.0f, 1.0f, 2.0f));
    BackgroundBuilder::Build(&camera.transform());
    const Engine::Template* cubeTemplate = Engine::Resources::LoadTemplate(CubeTemplateBuilder::TemplatePath);
    Engine::GameObject& root = Engine::GameObject::Create("CubeRoot");
    for (int column = -2; column < 12; ++column) {
        // Column 5 gets -1, so the inner loop never runs. Columns 8 to 11 get two cubes each and
        // the other nine get one, 8 + 9 = 17 in all.
        const int top = column == 5 ? -1 : (column > 7 ? 1 : 0); // a gap, then a step up
        for (int height = 0; height <= top; ++height) {
            Engine::GameObject& cube = cubeTemplate->Instantiate(&root.transform());
            cube.transform().localPosition = Vector3(0.0f, static_cast<float>(height), static_cast<float>(column));
        }
    }
    Engine::GameObject& runner = Engine::GameObject::Create("Player");
    // Cubes are one unit high and centred on their height, so the floor's top, where the runner
    // stands, is at 0.5.
    runner.transform().localPosition = Vector3(0.0f, 0.5f, 0.0f);
    RunnerModelBuilder::Build(&runner.transform());
    world.StepFrames(1);

    Engine::NullRenderer renderer;
    const auto rgba = Render(renderer);
    const TestSupport::TempFolder folder;
    ASSERT_TRUE(renderer.SavePng(folder.path() / "run.png"));
    // Set the variable to a folder to keep the picture for viewing. The result of this second save
    // is not checked, unlike the first.
    if (const char* keep = std::getenv("CUBERUN_KEEP_PICTURES")) {
        renderer.SavePng(std::filesystem::path(keep) / "world_run.png");
    }
    const auto screenOf = [&camera](const Vector3& world) {
        const Vector3 s = camera.WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x);
        // Screen points count y from the bottom and picture rows from the top: y = 0 becomes row
        // 1135. A point off the screen fails the test but returns (0, 0), so the pixel lookup that
        // follows stays inside the buffer.
        const int y = 1135 - static_cast<int>(s.y);
        if (x < 0 || x >= 640 || y < 0 || y >= 1136) {
            ADD_FAILURE() << "(" << world.x << ", " << world.y << ", " << world.z << ") is off the screen";
            return std::pair{0, 0};
        }
        return std::pair{x, y};
    };
    const auto brick = [&](const Vector3& world) {
        const auto [x, y] = screenOf(world);
        const Rgba p = PixelAt(rgba, x, y);
        // The brick design is red (between the bricks its mortar is not:
        // the points are chosen inside bricks).
        return p[0] > p[2] + 20;
    };
    // Column 3 spans z from 2.5 to 3.5, so this point is on its top face. The next one is on the x
    // = 0.5 side of column 6, the side turned to the camera at x = 9.3.
    EXPECT_TRUE(brick(Vector3(0.1f, 0.5f, 3.15f))) << "the top of a road cube";
    EXPECT_TRUE(brick(Vector3(0.5f, 0.08f, 6.1f))) << "the side of a road cube";
    EXPECT_FALSE(brick(Vector3(0.0f, -0.5f, 5.0f))) << "the gap shows what lies below";
    // The runner's hoodie is blue.
    const auto [hx, hy] = screenOf(Vector3(0.0f, 1.6f, 0.0f));
    const Rgba hoodie = PixelAt(rgba, hx, hy);
    EXPECT_GT(hoodie[2], hoodie[0] + 30);
    // One backdrop, the 17 cubes counted above and six runner parts. The parts need only four
    // draws because some of them share a mesh.
    EXPECT_EQ(renderer.sceneInstanceCount(), 1 + 17 + 6);
    // Background, road, and the runner's four part meshes.
    EXPECT_EQ(renderer.drawCallCount(), 1 + 1 + 4);
}

} // namespace
} // namespace Client::Game
