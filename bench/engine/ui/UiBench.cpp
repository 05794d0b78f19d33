// Cost of a frame of an interface screen: 200 elements and 20 texts laid
// out and turned into a draw list, with the event system's hit test, on the
// real frame loop. The renderer records the draw list and draws nothing
// ("no GL"), so the figures are the toolkit's own. The baseline is the same
// loop with an empty screen; text benchmarks compare a label whose glyphs
// are cached with one that rasterises them afresh.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/app/Gui.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

constexpr float Frame = 1.0f / 60.0f;

/// Keeps the sorted draw list of each frame and draws nothing.
class DrawListRenderer final : public Renderer {
public:
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    std::size_t commands = 0;

protected:
    void _Render(const Color&, const std::vector<DrawCommand>& list) override { commands += list.size(); }
};

/// The test world with the render hook of the application.
struct Scene {
    World world;
    DrawListRenderer renderer;
    std::shared_ptr<Font> font = Text::DefaultFont();

    Scene()
    {
        Gui::SetTarget(&renderer);
        world.SetRenderHook([this] {
            renderer.BeginFrame(Color::Black());
            world.RunGuiPass();
            renderer.EndFrame();
        });
        world.CreateObject("EventSystem").AddComponent<EventSystem>();
    }
    ~Scene() { Gui::SetTarget(nullptr); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& Element(const std::string& name, GameObject& parent, float x, float y, float w, float h)
    {
        GameObject& object = world.CreateObject(name, &parent.transform());
        object.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h});
        return object;
    }

    /// A menu-like screen: 10 panels of 19 images each (slices, fills,
    /// buttons, a scroll list) and 2 labels each, plus 10 more images.
    void BuildScreen()
    {
        GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::make_shared<Texture>(32, 32, Color{0.8f, 0.7f, 0.2f, 1});
        sprite->rect = RectF{0, 0, 32, 32};
        int images = 0;
        for (int p = 0; p < 10; ++p) {
            GameObject& panel = Element("Panel", root, 20.0f + static_cast<float>(p % 2) * 300.0f,
                40.0f + static_cast<float>(p / 2) * 210.0f, 290, 200);
            panel.AddComponent<CanvasGroup>().alpha = 0.9f;
            Image& frame = panel.AddComponent<Image>();
            frame.sprite = sprite;
            frame.type = Image::Type::Sliced;
            frame.border = Vector4(8, 8, 8, 8);
            ++images;
            GameObject& list = Element("List", panel, 10, 10, 180, 180);
            list.AddComponent<RectMask2D>();
            GameObject& content = Element("Content", list, 0, -300, 180, 480);
            list.AddComponent<ScrollRect>().content = &content.AddComponent<RectTransform>();
            for (int i = 0; i < 14; ++i) {
                Image& row = Element("Row", content, 0, static_cast<float>(i) * 34.0f, 180, 32).AddComponent<Image>();
                row.sprite = sprite;
                ++images;
            }
            Image& gauge = Element("Gauge", panel, 200, 20, 80, 80).AddComponent<Image>();
            gauge.type = Image::Type::Filled;
            gauge.fillAmount = 0.1f * static_cast<float>(p + 1);
            Image& bar = Element("Bar", panel, 200, 110, 80, 20).AddComponent<Image>();
            bar.type = Image::Type::Filled;
            bar.fillMethod = Image::FillMethod::Horizontal;
            bar.fillAmount = 0.5f;
            GameObject& buttonObject = Element("Button", panel, 200, 140, 80, 50);
            buttonObject.AddComponent<Image>();
            buttonObject.AddComponent<Button>();
            images += 3;
            for (int t = 0; t < 2; ++t) {
                Text& label
                    = Element("Label", panel, 10, 150.0f - static_cast<float>(t) * 30.0f, 270, 30).AddComponent<Text>();
                label.fontSize = 20;
                label.text = t == 0 ? "ステージ " + std::to_string(p + 1) : "Score 12345 スコア";
            }
        }
        while (images < 200) {
            Element("Icon", root, static_cast<float>(images % 10) * 60.0f, 1100, 40, 30).AddComponent<Image>();
            ++images;
        }
    }
};

void BM_EmptyScreenFrame(benchmark::State& state)
{
    Scene scene;
    GameObject& root = scene.world.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    scene.world.Step(Frame);
    for (auto _ : state) {
        scene.world.Step(Frame);
    }
}
BENCHMARK(BM_EmptyScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_InterfaceFrame200Elements20Texts(benchmark::State& state)
{
    Scene scene;
    scene.BuildScreen();
    scene.world.Step(Frame); // the first frame rasterises the labels' glyphs
    Input::PushMouseMove({150, 150});
    const std::uint64_t glyphsBefore = scene.font->rasterizedCount();
    scene.renderer.commands = 0;
    for (auto _ : state) {
        scene.world.Step(Frame);
    }
    state.counters["glyphs rasterised"] = static_cast<double>(scene.font->rasterizedCount() - glyphsBefore);
    state.counters["draw calls"] = scene.renderer.drawCallCount();
    state.counters["vertices"] = scene.renderer.vertexCount();
}
BENCHMARK(BM_InterfaceFrame200Elements20Texts)->Unit(benchmark::kMicrosecond);

/// A label switching between two texts each frame: a new layout every time,
/// but every glyph comes from the cache.
void BM_LabelRelayoutCachedGlyphs(benchmark::State& state)
{
    Scene scene;
    GameObject& root = scene.world.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    Text& label = scene.Element("Label", root, 0, 0, 600, 200).AddComponent<Text>();
    label.fontSize = 28;
    const std::string texts[2]
        = {"ゲームオーバー。動画を見てコンティニューしますか？", "コンティニューしますか？ゲームオーバー。動画を見て"};
    label.text = texts[1];
    scene.world.Step(Frame);
    const std::uint64_t glyphsBefore = scene.font->rasterizedCount();
    int i = 0;
    for (auto _ : state) {
        label.text = texts[i++ & 1];
        scene.world.Step(Frame);
    }
    state.counters["glyphs rasterised"] = static_cast<double>(scene.font->rasterizedCount() - glyphsBefore);
}
BENCHMARK(BM_LabelRelayoutCachedGlyphs)->Unit(benchmark::kMicrosecond);

/// The same label on a font with an empty cache every time: what the cache
/// saves.
void BM_LabelFreshGlyphs(benchmark::State& state)
{
    Scene scene;
    GameObject& root = scene.world.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    Text& label = scene.Element("Label", root, 0, 0, 600, 200).AddComponent<Text>();
    label.fontSize = 28;
    label.text = "ゲームオーバー。動画を見てコンティニューしますか？";
    std::uint64_t rasterised = 0;
    for (auto _ : state) {
        label.font = Font::FromFile(Font::DefaultFontFile(), 0);
        scene.world.Step(Frame);
        rasterised += label.font->rasterizedCount();
    }
    state.counters["glyphs rasterised"]
        = benchmark::Counter(static_cast<double>(rasterised), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LabelFreshGlyphs)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
