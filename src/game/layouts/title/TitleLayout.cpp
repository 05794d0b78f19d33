/*
 * Builds the title screen from back to front: the dark background, a flat road of cubes, the
 * texts, and then a clear touch area across the whole canvas. The scene component is created last
 * and bound to the touch area, so a press on the area reaches its start handler. The pulsing start
 * text runs on its own looping clip and needs no code per frame.
 */
#include "game/layouts/title/TitleLayout.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/layouts/dialogs/DialogLayout.h"
#include "game/layouts/hud/HudArt.h"
#include "game/layouts/menu/UiBuilder.h"

namespace Client::Game {

namespace {
using Engine::Color;
using Engine::GameObject;
constexpr Color Night{0.06f, 0.04f, 0.08f, 1.0f};
constexpr Color CubeLight{0.42f, 0.33f, 0.5f, 1.0f};
constexpr Color CubeDark{0.26f, 0.2f, 0.32f, 1.0f};
constexpr Color BloodRed{0.85f, 0.12f, 0.1f, 1.0f};
} // namespace

TitleLayout::References TitleLayout::Build()
{
    References refs;
    Engine::Canvas& canvas = UiBuilder::MakeCanvas("TitleCanvas", SortingOrder);
    Engine::Transform& root = canvas.gameObject().transform();
    UiBuilder::Picture(UiBuilder::Stretch("Background", root), Night);

    // A road of cubes running into the distance, smaller towards the top.
    for (int row = 0; row < 6; ++row) {
        // Size falls by 16 a row, from 120 in row 0 to 40 in row 5. The squared term in y makes
        // the steps shrink as well: the rows sit at -430, -318, -218, -130, -54 and 10, so the
        // gaps between them go from 112 down to 64, which gives the impression of depth.
        const float size = 120.0f - 16.0f * static_cast<float>(row);
        const float y = -430.0f + 118.0f * static_cast<float>(row) - static_cast<float>(row * row) * 6.0f;
        for (int column = -1; column <= 1; ++column) {
            GameObject& cube = UiBuilder::Node("Cube" + std::to_string(row) + "_" + std::to_string(column + 1), root,
                {0.5f, 0.5f}, {static_cast<float>(column) * (size + 6.0f), y}, {size, size});
            // Comparing with 0 keeps the chequered pattern right for the negative column too: row
            // 0, column -1 gives -1 and is dark.
            UiBuilder::Panel(cube, (row + column) % 2 == 0 ? CubeLight : CubeDark, 10);
        }
    }

    UiBuilder::Label(UiBuilder::Node("GameTitle", root, {0.5f, 0.5f}, {0.0f, 260.0f}, {620.0f, 140.0f}), GameTitle, 110,
        Color::White());
    UiBuilder::Label(UiBuilder::Node("SubTitle", root, {0.5f, 0.5f}, {0.0f, 170.0f}, {600.0f, 60.0f}),
        "ゾンビから逃げきれ！", 40, BloodRed);

    GameObject& tap = UiBuilder::Node("TapToStart", root, {0.5f, 0.5f}, {0.0f, 90.0f}, {600.0f, 70.0f});
    tap.AddComponent<Engine::CanvasGroup>();
    UiBuilder::Label(tap, "TAP TO START", 48, UiBuilder::AccentColor);
    auto blink = std::make_shared<Engine::AnimationClip>("Blink");
    // The clip changes the scale and not the visibility: it grows to 1.08 at 0.6 and is back at 1
    // at 1.2. The first and last keys are equal, so the loop has no jump.
    blink->AddCurve("", Engine::AnimationClip::Property::Scale,
        {{0.0f, Engine::Vector3(1.0f)}, {0.6f, Engine::Vector3(1.08f, 1.08f, 1.0f)}, {1.2f, Engine::Vector3(1.0f)}});
    blink->loop = true;
    auto& animator = tap.AddComponent<Engine::Animator>();
    animator.AddState("Blink", blink);
    animator.SetDefaultState("Blink");

    GameObject& area = UiBuilder::Stretch("TouchArea", root);
    // The picture is fully transparent and is there to receive the pointer, not to be seen.
    UiBuilder::Picture(area, Color::Clear(), nullptr, true);
    refs.touchArea = &area.AddComponent<Engine::EventTrigger>();

    DialogLayout::Build();

    auto& scene = GameObject::Create("TitleScene").AddComponent<TitleScene>();
    refs.scene = &scene;
    refs.touchArea->AddListener(Engine::IPointerEventHandler::Type::PointerDown, {scene, &TitleScene::OnClickStart});
    return refs;
}

} // namespace Client::Game
