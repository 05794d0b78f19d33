/*
 * Checks what a scene turns into on its way to the screen. Most tests add boxes, sprites or
 * cameras to a SceneFixture, build its pass from its world, and then read the resulting views:
 * batches in the order they are drawn, each covering a run of instances. Objects must be placed
 * and adjusted before the build, because the expectations describe what that build collected. Two
 * tests render with rasterising switched off to count calls and instances, and the
 * SoftwareScenePictures tests otherwise hand a fresh fixture and renderer to ScenePictures checks
 * of the same name.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/ScenePass.h"
#include "engine/scene/SpriteRenderer.h"
#include "tests/engine/scene/SceneFixture.h"

namespace Engine::SceneTesting {
namespace {

class ScenePassTests : public testing::Test {
protected:
    // The reference leads into the pass's own list of views, so read it before the pass is built
    // again.
    const SceneDrawList& BuildOnlyView()
    {
        scene.pass.Build(scene.world);
        EXPECT_EQ(scene.pass.views().size(), 1u);
        return scene.pass.views().front();
    }

    SceneFixture scene;
};

TEST_F(ScenePassTests, RendererThatShareMeshAndTextureBecomeOneInstancedCall)
{
    // All the boxes share this one material, so a second draw call could only come from the
    // per-object colour or alpha.
    const auto material = SceneFixture::Plain(Color::White());
    for (int column = 0; column < 40; ++column) {
        for (int height = 0; height < 3; ++height) {
            MeshRenderer& cube
                = scene.AddBox(Vector3(0.0f, static_cast<float>(height), static_cast<float>(column)), material);
            // Per-object colour and alpha travel with the instance.
            cube.color = Color{1.0f, 0.5f, 0.5f, column == 39 ? 0.3f : 1.0f};
        }
    }
    NullRenderer renderer;
    // Calls and instances are still counted with rasterising off, which is all this test reads.
    renderer.SetSceneRasterised(false);
    scene.Render(renderer);
    EXPECT_EQ(renderer.drawCallCount(), 1);
    // 40 columns of 3 boxes make 120 instances. The last column has alpha 0.3 and must still ride
    // in the same call.
    EXPECT_EQ(renderer.sceneInstanceCount(), 120);
}

TEST_F(ScenePassTests, TextureMeshAndLightingSplitBatchesButColourDoesNot)
{
    auto texture = std::make_shared<const Texture>(2, 2, Color{1, 0, 0, 1});
    auto textured = SceneFixture::Plain(Color::White());
    textured->mainTexture = texture;
    const auto plain = SceneFixture::Plain(Color{0, 1, 0, 1});
    // The second argument switches lighting off. That alone has to keep this box out of the plain
    // batch, since both use no texture of their own.
    const auto unlit = SceneFixture::Plain(Color::White(), false);

    scene.AddBox(Vector3(0, 0, 0), plain);
    scene.AddBox(Vector3(1, 0, 0), textured);
    scene.AddBox(Vector3(2, 0, 0), plain).color = Color{0.2f, 0.2f, 0.2f, 1.0f};
    // The same texture given per object joins the material's batch.
    scene.AddBox(Vector3(3, 0, 0), plain).mainTexture = texture;
    scene.AddBox(Vector3(4, 0, 0), unlit);
    MeshRenderer& quad = scene.AddBox(Vector3(5, 0, 0), plain);
    quad.gameObject().GetComponent<MeshFilter>()->mesh = Mesh::UnitQuad();

    const SceneDrawList& view = BuildOnlyView();
    // Six renderers give four batches, in the order their first members were added: boxes 0 and 2,
    // boxes 1 and 3, the unlit box, then the quad.
    ASSERT_EQ(view.batches().size(), 4u);
    EXPECT_EQ(view.batches()[0].instanceCount, 2u); // plain, white texture
    EXPECT_EQ(view.batches()[1].instanceCount, 2u); // red texture, from material and per object
    EXPECT_EQ(view.batches()[1].texture, texture.get());
    EXPECT_FALSE(view.batches()[2].lit);
    // This compares addresses, so it relies on Mesh::UnitQuad() handing out the same mesh object
    // each time.
    EXPECT_EQ(view.batches()[3].mesh, Mesh::UnitQuad().get());
    // Colours multiply: material green times the object's grey.
    const SceneDrawList::Instance& dimmed = view.InstancesOf(view.batches()[0])[1];
    EXPECT_FLOAT_EQ(dimmed.color.g, 0.2f);
    EXPECT_FLOAT_EQ(dimmed.color.r, 0.0f);
}

// Five of the six boxes are each hidden in a different way: inactive object, disabled component,
// zero alpha, masked layer, no mesh. They share a material, so one that slipped through would
// normally raise the instance count rather than add a batch.
TEST_F(ScenePassTests, WhatNoCameraShowsIsLeftOut)
{
    const auto material = SceneFixture::Plain(Color::White());
    scene.AddBox(Vector3(0.0f), material);
    scene.AddBox(Vector3(1.0f), material).gameObject().SetActive(false);
    scene.AddBox(Vector3(2.0f), material).enabled = false;
    scene.AddBox(Vector3(3.0f), material).SetAlpha(0.0f);
    scene.AddBox(Vector3(4.0f), material).layer = 5;
    scene.AddBox(Vector3(5.0f), material).gameObject().GetComponent<MeshFilter>()->mesh.reset();
    // The mask holds one bit per layer. Clearing bit 5 hides only the box moved to layer 5, and
    // the first box stays visible.
    scene.camera->cullingMask = ~(1u << 5);

    const SceneDrawList& view = BuildOnlyView();
    ASSERT_EQ(view.batches().size(), 1u);
    EXPECT_EQ(view.batches()[0].instanceCount, 1u);
}

TEST_F(ScenePassTests, BlendedBatchesFollowOpaqueOnesFarToNear)
{
    const auto near = SceneFixture::Plain(Color{1, 0, 0, 1});
    // Being unlit is what separates this material's batch from near's; a different colour would
    // not.
    const auto far = SceneFixture::Plain(Color{0, 1, 0, 1}, false);
    const auto solid = std::make_shared<Material>();
    // A texture of its own keeps solid out of near's batch. Merged into it, the box would be drawn
    // as blended along with the translucent ones.
    solid->mainTexture = std::make_shared<const Texture>(1, 1, Color::White());
    scene.AddBox(Vector3(0, 0, 1), near).SetAlpha(0.5f);
    scene.AddBox(Vector3(0, 0, 5), near).SetAlpha(0.5f);
    // This box is opaque but shares near's batch with two boxes at alpha 0.5, so it is drawn
    // blended and takes its place in their distance order.
    scene.AddBox(Vector3(0, 0, 3), near);
    scene.AddBox(Vector3(0, 0, 9), far).SetAlpha(0.5f);
    scene.AddBox(Vector3(0, 0, 0), solid);

    const SceneDrawList& view = BuildOnlyView();
    ASSERT_EQ(view.batches().size(), 3u);
    EXPECT_FALSE(view.batches()[0].blended);
    EXPECT_EQ(view.batches()[0].texture, solid->mainTexture.get());
    // The unlit batch reaches farthest, so it goes first of the blended.
    EXPECT_FALSE(view.batches()[1].lit);
    EXPECT_TRUE(view.batches()[1].blended);
    const auto instances = view.InstancesOf(view.batches()[2]);
    ASSERT_EQ(instances.size(), 3u);
    // model[3] is the translation column, so its z is the box's position. The boxes were added at
    // 1, 5, 3 and must come out as 5, 3, 1.
    EXPECT_FLOAT_EQ(instances[0].model[3].z, 5.0f);
    EXPECT_FLOAT_EQ(instances[1].model[3].z, 3.0f);
    EXPECT_FLOAT_EQ(instances[2].model[3].z, 1.0f);
}

TEST_F(ScenePassTests, CamerasDrawByDepthAndOnlyTheFirstClearsColour)
{
    // Create is given no world, yet the pass built from scene.world has to find this object's
    // camera.
    GameObject& overlayObject = GameObject::Create("Overlay");
    Camera& overlay = overlayObject.AddComponent<Camera>();
    overlay.depth = -1.0f;
    overlay.backgroundColor = Color{1, 0, 1, 1};
    GameObject& offObject = GameObject::Create("Off");
    offObject.AddComponent<Camera>().enabled = false;
    scene.camera->depth = 2.0f;

    scene.pass.Build(scene.world);
    const auto& views = scene.pass.views();
    // Three cameras exist, but the disabled one gets no view. Depth -1 puts the overlay ahead of
    // the fixture's camera at depth 2.
    ASSERT_EQ(views.size(), 2u);
    EXPECT_TRUE(views[0].clearColorBuffer);
    EXPECT_EQ(views[0].clearColor, overlay.backgroundColor);
    // A second colour clear would wipe out what the first camera drew.
    EXPECT_FALSE(views[1].clearColorBuffer);
    // Fog fades towards each camera's own background.
    EXPECT_EQ(views[1].lighting.fogColor, scene.camera->backgroundColor);
    // The fog colour is filled in even while fog is off.
    EXPECT_FALSE(views[1].lighting.fogEnabled);
}

TEST_F(ScenePassTests, SpritesSortByLayerOrderThenDistanceAndShareBatchesByTexture)
{
    auto sheet = std::make_shared<const Texture>(64, 32, Color::White());
    auto other = std::make_shared<const Texture>(8, 8, Color::White());
    const auto makeSprite = [](std::shared_ptr<const Texture> texture, RectF rect) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::move(texture);
        sprite->rect = rect;
        // At 32 pixels per unit, a 32 by 32 rect becomes a square one world unit wide.
        sprite->pixelsPerUnit = 32.0f;
        sprite->pivot = Vector2(0.5f, 0.0f);
        return sprite;
    };
    const auto left = makeSprite(sheet, RectF{0, 0, 32, 32});
    const auto right = makeSprite(sheet, RectF{32, 0, 32, 32});
    const auto dot = makeSprite(other, RectF{0, 0, 8, 8});
    struct Placed {
        std::shared_ptr<Sprite> sprite;
        int sortingLayer;
        int sortingOrder;
        float z;
        bool flipX;
    };
    // The entries are listed out of drawing order, so keeping creation order would fail the test.
    const Placed placed[] = {
        {left, 1, 0, 0.0f, false}, // drawn last: highest layer
        {dot, 0, 5, 0.0f, false}, // after the sheet's layer-0 sprites
        {right, 0, 0, 1.0f, true}, // farther of the two at order 0
        {left, 0, 0, -1.0f, false},
    };
    for (const Placed& p : placed) {
        GameObject& object = GameObject::Create("Sprite");
        object.transform().localPosition = Vector3(0.0f, 0.0f, p.z);
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = p.sprite;
        renderer.sortingLayer = p.sortingLayer;
        renderer.sortingOrder = p.sortingOrder;
        renderer.flipX = p.flipX;
    }

    const SceneDrawList& view = BuildOnlyView();
    // Two textures still need three batches. The dot must be drawn between the sheet's sprites, so
    // the layer-1 sprite cannot join the first sheet batch.
    ASSERT_EQ(view.batches().size(), 3u);
    EXPECT_EQ(view.batches()[0].texture, sheet.get());
    EXPECT_EQ(view.batches()[0].instanceCount, 2u);
    EXPECT_EQ(view.batches()[1].texture, other.get());
    EXPECT_EQ(view.batches()[2].texture, sheet.get());
    for (const auto& batch : view.batches()) {
        EXPECT_TRUE(batch.blended);
        EXPECT_FALSE(batch.depthWrite);
        EXPECT_TRUE(batch.twoSided);
    }
    const auto first = view.InstancesOf(view.batches()[0]);
    // The flipped right half: starts at its right edge and runs back.
    EXPECT_FLOAT_EQ(first[0].uvRect.x, 1.0f);
    // The right half covers 32/64 = 0.5 to 1.0 of the sheet. Flipped, it starts at 1.0 with width
    // -0.5.
    EXPECT_FLOAT_EQ(first[0].uvRect.width, -0.5f);
    EXPECT_FLOAT_EQ(first[1].uvRect.x, 0.0f);
    // One world unit square, the pivot at the bottom centre: the quad's
    // centre sits half a unit above the object.
    EXPECT_FLOAT_EQ(first[1].model[0].x, 1.0f);
    EXPECT_FLOAT_EQ(first[1].model[3].y, 0.5f);
}

TEST(SoftwareScenePictures, LitBoxShowsShadedFaces)
{
    SceneFixture scene;
    NullRenderer renderer;
    ScenePictures::LitBoxShowsShadedFaces(scene, renderer);
}

TEST(SoftwareScenePictures, NearerBoxWinsWhateverTheOrder)
{
    SceneFixture scene;
    NullRenderer renderer;
    ScenePictures::NearerBoxWinsWhateverTheOrder(scene, renderer);
}

TEST(SoftwareScenePictures, BoxCentresLandOnPredictedPixels)
{
    SceneFixture scene;
    NullRenderer renderer;
    ScenePictures::BoxCentresLandOnPredictedPixels(scene, renderer);
}

TEST(SoftwareScenePictures, SpritesShowUprightAndFlip)
{
    SceneFixture scene;
    NullRenderer renderer;
    ScenePictures::SpritesShowUprightAndFlip(scene, renderer);
}

TEST(SoftwareScenePictures, TransparentBoxesBlend)
{
    SceneFixture scene;
    NullRenderer renderer;
    ScenePictures::TransparentBoxesBlend(scene, renderer);
}

// The camera's background is red and the box is white, so either one reaching the picture would
// show at the pixel read below, which must stay black.
TEST(SoftwareScenePictures, CountingOnlyLeavesTheClearColour)
{
    SceneFixture scene;
    scene.camera->backgroundColor = Color{1, 0, 0, 1};
    scene.AddBox(Vector3(0.0f), SceneFixture::Plain(Color::White()));
    NullRenderer renderer;
    renderer.SetSceneRasterised(false);
    const auto rgba = scene.Render(renderer);
    EXPECT_EQ(renderer.drawCallCount(), 1);
    EXPECT_EQ(SceneFixture::PixelAt(rgba, 320, 568), (Rgba{0, 0, 0, 255}));
}

} // namespace
} // namespace Engine::SceneTesting
