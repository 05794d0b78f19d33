/*
 * Checks ModelBehaviour, which puts sprite, colour, scale and position on its object, and
 * DisDependScale, which holds an object's world size against changes in its parents. The sprite
 * test writes its own image into a temporary folder and loads it through the resource manager, so
 * the resource root has to be moved first and restored afterwards. Tweens drive both components
 * over stepped frames, and the results are read from the renderer or the transform. The macro
 * ahead of the stb include compiles the image writer's function bodies here, so no other source
 * linked into the same program may define it too.
 */
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/ui/observers/DisDependScale.h"
#include "framework/ui/observers/ModelBehaviour.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Client::Framework::DisDependScale;
using Client::Framework::ModelBehaviour;
using Engine::GameObject;
using Engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;

/// Keeps its models on a grid of whole units.
class GridModel final : public ModelBehaviour {
public:
    using ModelBehaviour::SetPosition;
    // Rounds each axis to the nearest whole unit. The using declaration above is needed because
    // overriding one overload would hide the inherited three-float form from callers of GridModel.
    void SetPosition(const Vector3& pos) override { ModelBehaviour::SetPosition(glm::round(pos)); }
};

class ModelBehaviourTest : public ::testing::Test {
protected:
    ModelBehaviourTest() { Engine::Log::SetDevelopmentBuild(true); }
    // The root is static state shared with later tests. This body runs before the members are
    // destroyed, so the root has left the temporary folder by the time that goes away.
    ~ModelBehaviourTest() override { Engine::Resources::SetRoot(CUBERUN_RESOURCE_DIR); }

    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    Engine::World world;
    GameObject& object = GameObject::Create("Model");
};

TEST_F(ModelBehaviourTest, CreateSpriteShowsALoadedSpriteAndAssertsAMissingOne)
{
    std::filesystem::create_directories(folder.path() / "Sheets");
    // 4 x 4 pixels of 4 channels, all 255, make an opaque white image. The 16 passed to the writer
    // is the row stride, 4 pixels * 4 bytes.
    const std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    ASSERT_NE(stbi_write_png((folder.path() / "Sheets" / "zombie.png").c_str(), 4, 4, 4, pixels.data(), 16), 0);
    Engine::Resources::SetRoot(folder.path());
    auto& resources = Client::Framework::ResourceManager::Instance();
    resources.LoadSpriteSheets({"Sheets/zombie"});
    // Loading proceeds as frames are stepped, so it gets three of them before the check that it
    // has finished.
    world.StepFrames(3, Frame);
    ASSERT_FALSE(resources.IsLoading());

    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    auto& model = object.AddComponent<ModelBehaviour>();
    model.CreateSprite("Sheets/zombie", "zombie");
    ASSERT_TRUE(model.sprite());
    EXPECT_EQ(model.sprite()->name, "zombie");
    EXPECT_EQ(renderer.sprite, model.sprite()) << "shown by the renderer";
    EXPECT_FALSE(log.Has("Assert Failed!!"));

    // The failed assertion is logged and execution carries on, so the empty sprite replaces the
    // zombie that was showing.
    model.CreateSprite("Sheets/zombie", "ghost");
    EXPECT_TRUE(log.Has("Assert Failed!!"));
    EXPECT_FALSE(renderer.sprite) << "shown all the same: no sprite";
}

TEST_F(ModelBehaviourTest, ColourReachesTheRendererAndFadesDriveIt)
{
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    auto& model = object.AddComponent<ModelBehaviour>();
    EXPECT_EQ(model.GetColor(), Engine::Color::White());
    model.SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(renderer.color, (Engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // Linear over 1 s: after 30 / 60 = 0.5 s alpha has gone from 1 to 0.5. Green also starts at
    // 0.5 and must stay there, since a fade touches alpha alone.
    Engine::Tweens::Fade(model, 0.0f, 1.0f).SetEase(Engine::Ease::Type::Linear);
    world.StepFrames(30, Frame);
    EXPECT_NEAR(renderer.color.a, 0.5f, 1e-4f);
    EXPECT_EQ(renderer.color.g, 0.5f);

    GameObject& bare = GameObject::Create("Bare");
    auto& alone = bare.AddComponent<ModelBehaviour>();
    alone.SetColor(Engine::Color::Clear());
    EXPECT_EQ(alone.GetColor(), Engine::Color::Clear()) << "kept without a renderer";
}

TEST_F(ModelBehaviourTest, ScaleIsUniformAndPositionIsOverridable)
{
    auto& model = object.AddComponent<GridModel>();
    model.SetScale(2.0f);
    EXPECT_EQ(object.transform().localScale, Vector3(2, 2, 2));
    // z drops from 2 to 1 here, so the two-value form writes that axis too instead of leaving the
    // earlier scale in place.
    model.SetScale(3.0f, 4.0f);
    EXPECT_EQ(object.transform().localScale, Vector3(3, 4, 1));
    // Rounds to (1, 3, -0), and -0 compares equal to 0. Had the three-float form bypassed the
    // virtual one, the raw values would remain.
    model.SetPosition(1.4f, 2.6f, -0.2f);
    EXPECT_EQ(model.GetPosition(), Vector3(1, 3, 0)) << "both forms go through the override";
    model.SelfDestroy();
    world.StepFrames(1, Frame);
    EXPECT_EQ(world.Find("Model"), nullptr);
}

TEST(DisDependScaleTest, KeepsItsFirstWorldSizeWhateverItsParentsDo)
{
    Engine::World world;
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().localScale = Vector3(2.0f, 1.0f, 1.0f);
    GameObject& badge = GameObject::Create("Badge", &parent.transform());
    badge.transform().localScale = Vector3(1.0f, 3.0f, 1.0f);
    // World scale is parent times own, (2 * 1, 1 * 3, 1 * 1) = (2, 3, 1), and is taken as the size
    // to keep.
    auto& keep = badge.AddComponent<DisDependScale>();
    world.StepFrames(1, Frame);
    EXPECT_EQ(keep.defaultScale, Vector3(2.0f, 3.0f, 1.0f));

    Engine::Tweens::Scale(parent.transform(), Vector3(4.0f, 0.5f, 0.0f), 0.5f);
    // 40 frames are 0.667 s, covering the 0.5 s tween and some rest after it. Checking in every
    // frame demands that the correction follow the tween within the same step; one frame late
    // would already show.
    for (int i = 0; i < 40; ++i) {
        world.StepFrames(1, Frame);
        const Vector3 size = badge.transform().lossyScale();
        EXPECT_NEAR(size.x, 2.0f, 1e-4f) << "frame " << i;
        EXPECT_NEAR(size.y, 3.0f, 1e-4f) << "frame " << i;
    }
    // Own scale ends as kept size over parent scale: 2 / 4 = 0.5 and 3 / 0.5 = 6. For z that
    // division would be 1 / 0, hence the finite check.
    EXPECT_NEAR(badge.transform().localScale.x, 0.5f, 1e-4f);
    EXPECT_NEAR(badge.transform().localScale.y, 6.0f, 1e-4f);
    EXPECT_TRUE(std::isfinite(badge.transform().localScale.z)) << "a parent squashed flat leaves that axis alone";
}

} // namespace
