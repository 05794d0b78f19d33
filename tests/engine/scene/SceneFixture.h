#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneLight.h"
#include "engine/scene/ScenePass.h"
#include "engine/scene/SpriteRenderer.h"

namespace Engine::SceneTesting {

using Rgba = std::array<int, 4>;

/// A fresh world with a camera at (0, 3, -6) looking at the origin, a light
/// from above, behind and to the right, and no fog, so pixel values depend
/// only on colour and light.
class SceneFixture {
public:
    SceneFixture()
    {
        GameObject& cameraObject = GameObject::Create("MainCamera");
        cameraObject.transform().localPosition = Vector3(0.0f, 3.0f, -6.0f);
        cameraObject.transform().LookAt(Vector3(0.0f));
        camera = &cameraObject.AddComponent<Camera>();
        camera->backgroundColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
        GameObject& lightObject = GameObject::Create("Light");
        lightObject.transform().LookAt(Vector3(-0.3f, -1.0f, 0.5f));
        light = &lightObject.AddComponent<SceneLight>();
        light->fog = false;
        light->color = Color{0.7f, 0.7f, 0.7f, 1.0f};
        light->ambientColor = Color{0.3f, 0.3f, 0.3f, 1.0f};
    }

    MeshRenderer& AddBox(
        const Vector3& position, const std::shared_ptr<const Material>& material, const Vector3& scale = Vector3(1.0f))
    {
        GameObject& box = GameObject::Create("Box");
        box.transform().localPosition = position;
        box.transform().localScale = scale;
        box.AddComponent<MeshFilter>().mesh = Mesh::UnitBox();
        MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
        renderer.sharedMaterial = material;
        return renderer;
    }

    static std::shared_ptr<Material> Plain(const Color& color, bool lit = true)
    {
        auto material = std::make_shared<Material>();
        material->color = color;
        material->lit = lit;
        return material;
    }

    /// Draws one frame of the scene and returns the picture.
    std::vector<std::uint8_t> Render(Renderer& renderer)
    {
        renderer.BeginFrame(Color::Black());
        pass.Draw(renderer);
        renderer.EndFrame();
        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(renderer.ReadPixels(rgba, width, height));
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 1136);
        return rgba;
    }

    /// The pixel a world point lands on, as the camera predicts it (rows of
    /// the picture run top down, screen y up).
    Rgba PixelOfWorld(const std::vector<std::uint8_t>& rgba, const Vector3& world) const
    {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x);
        const int y = 1136 - 1 - static_cast<int>(screen.y);
        if (x < 0 || x >= 640 || y < 0 || y >= 1136 || screen.z <= 0.0f) {
            ADD_FAILURE() << "(" << world.x << ", " << world.y << ", " << world.z << ") is off the screen";
            return {-1, -1, -1, -1};
        }
        return PixelAt(rgba, x, y);
    }

    static Rgba PixelAt(const std::vector<std::uint8_t>& rgba, int x, int y)
    {
        const std::size_t at = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    World world;
    Camera* camera = nullptr;
    SceneLight* light = nullptr;
    ScenePass pass;
};

/// Scenes both renderers must draw alike; each returns after its checks.
class ScenePictures {
public:
    /// A lit white box seen from above and in front: its top and front
    /// faces get different shades, both brighter than black, and the
    /// background keeps the camera's colour.
    static void LitBoxShowsShadedFaces(SceneFixture& scene, Renderer& renderer)
    {
        scene.camera->backgroundColor = Color{0.0f, 0.0f, 1.0f, 1.0f};
        scene.AddBox(Vector3(0.0f), SceneFixture::Plain(Color::White()));
        const auto rgba = scene.Render(renderer);
        const Rgba top = scene.PixelOfWorld(rgba, Vector3(0.0f, 0.5f, 0.1f));
        const Rgba front = scene.PixelOfWorld(rgba, Vector3(0.0f, 0.0f, -0.5f));
        EXPECT_GT(top[0], 90);
        EXPECT_GT(front[0], 60);
        EXPECT_GT(std::abs(top[0] - front[0]), 20) << "top " << top[0] << " front " << front[0];
        // Faces are grey: the white material times a white light.
        EXPECT_EQ(top[0], top[2]);
        const Rgba corner = SceneFixture::PixelAt(rgba, 5, 5);
        EXPECT_EQ(corner, (Rgba{0, 0, 255, 255}));
    }

    /// A near red box hides a far green one wherever they overlap, whichever
    /// was created (and so batched) first.
    static void NearerBoxWinsWhateverTheOrder(SceneFixture& scene, Renderer& renderer)
    {
        scene.AddBox(Vector3(0.0f, 0.0f, 0.0f), SceneFixture::Plain(Color{1, 0, 0, 1}, false));
        scene.AddBox(Vector3(0.0f, 0.0f, 3.0f), SceneFixture::Plain(Color{0, 1, 0, 1}, false), Vector3(3.0f));
        const auto rgba = scene.Render(renderer);
        EXPECT_EQ(scene.PixelOfWorld(rgba, Vector3(0.0f, 0.0f, -0.5f)), (Rgba{255, 0, 0, 255}));
        // Beside the red box the green one shows.
        EXPECT_EQ(scene.PixelOfWorld(rgba, Vector3(1.2f, 0.0f, 1.5f)), (Rgba{0, 255, 0, 255}));

        SceneFixture other;
        other.AddBox(Vector3(0.0f, 0.0f, 3.0f), SceneFixture::Plain(Color{0, 1, 0, 1}, false), Vector3(3.0f));
        other.AddBox(Vector3(0.0f, 0.0f, 0.0f), SceneFixture::Plain(Color{1, 0, 0, 1}, false));
        const auto swapped = other.Render(renderer);
        EXPECT_EQ(other.PixelOfWorld(swapped, Vector3(0.0f, 0.0f, -0.5f)), (Rgba{255, 0, 0, 255}));
    }

    /// Small unlit boxes scattered over the view land exactly where the
    /// camera's world-to-screen conversion says (perspective and
    /// orthographic).
    static void BoxCentresLandOnPredictedPixels(SceneFixture& scene, Renderer& renderer)
    {
        const std::array<Vector3, 4> places = {Vector3(-1.5f, 0.0f, 2.0f), Vector3(1.0f, 1.0f, -1.0f),
            Vector3(0.5f, -2.0f, 4.0f), Vector3(-0.5f, 1.5f, 5.0f)};
        for (bool orthographic : {false, true}) {
            SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
            SceneFixture view;
            view.camera->orthographic = orthographic;
            view.camera->orthographicSize = 4.0f;
            for (const Vector3& place : places) {
                view.AddBox(place, SceneFixture::Plain(Color{1, 1, 0, 1}, false), Vector3(0.15f));
            }
            const auto rgba = view.Render(renderer);
            for (const Vector3& place : places) {
                EXPECT_EQ(view.PixelOfWorld(rgba, place), (Rgba{255, 255, 0, 255})) << place.x << "," << place.y;
                // Half a unit off to the side lies the background.
                EXPECT_EQ(view.PixelOfWorld(rgba, place + Vector3(0.5f, 0.0f, 0.0f)), (Rgba{0, 0, 0, 255}));
            }
        }
        (void)scene;
    }

    /// A world sprite (left half red, right half green) shows upright and
    /// mirrors when flipped, and lies over a box behind it.
    static void SpritesShowUprightAndFlip(SceneFixture& scene, Renderer& renderer)
    {
        auto texture = std::make_shared<Texture>(2, 1);
        texture->SetPixels(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = texture;
        sprite->rect = RectF{0, 0, 2, 1};
        sprite->pixelsPerUnit = 1.0f;
        scene.AddBox(
            Vector3(0.0f, 0.0f, 2.0f), SceneFixture::Plain(Color{0, 0, 1, 1}, false), Vector3(4.0f, 2.0f, 1.0f));
        for (bool flip : {false, true}) {
            SCOPED_TRACE(flip ? "flipped" : "upright");
            GameObject& object = GameObject::Create("Sprite");
            SpriteRenderer& spriteRenderer = object.AddComponent<SpriteRenderer>();
            spriteRenderer.sprite = sprite;
            spriteRenderer.flipX = flip;
            const auto rgba = scene.Render(renderer);
            const Rgba red{255, 0, 0, 255};
            const Rgba green{0, 255, 0, 255};
            EXPECT_EQ(scene.PixelOfWorld(rgba, Vector3(-0.5f, 0.0f, 0.0f)), flip ? green : red);
            EXPECT_EQ(scene.PixelOfWorld(rgba, Vector3(0.5f, 0.0f, 0.0f)), flip ? red : green);
            EXPECT_EQ(scene.PixelOfWorld(rgba, Vector3(1.6f, 0.0f, 1.5f)), (Rgba{0, 0, 255, 255}));
            object.SetActive(false);
        }
    }

    /// A half-transparent box blends over what lies behind it, and a box at
    /// alpha 0 hides nothing (cubes fading in start there).
    static void TransparentBoxesBlend(SceneFixture& scene, Renderer& renderer)
    {
        scene.AddBox(Vector3(0.0f, 0.0f, 4.0f), SceneFixture::Plain(Color{0, 0, 1, 1}, false), Vector3(4.0f));
        scene.AddBox(Vector3(-1.0f, 0.0f, 0.0f), SceneFixture::Plain(Color{1, 1, 1, 1}, false)).SetAlpha(0.5f);
        scene.AddBox(Vector3(1.0f, 0.0f, 0.0f), SceneFixture::Plain(Color{1, 1, 1, 1}, false)).SetAlpha(0.0f);
        const auto rgba = scene.Render(renderer);
        const Rgba half = scene.PixelOfWorld(rgba, Vector3(-1.0f, 0.0f, -0.5f));
        EXPECT_NEAR(half[0], 128, 3);
        EXPECT_NEAR(half[2], 255, 3);
        EXPECT_EQ(scene.PixelOfWorld(rgba, Vector3(1.0f, 0.0f, -0.5f)), (Rgba{0, 0, 255, 255}));
    }
};

} // namespace Engine::SceneTesting
