/*
 * Renders small UI scenes with the headless renderer and checks the colours that arrive in the
 * frame. A test places images or texts on the shared canvas, calls Step to draw, and then samples
 * single pixels or counts ink in a region. The samples come from the last drawn frame, so each
 * change needs another Step before it can be seen. Positions are GUI pixels counted from the
 * top-left, while rects are laid out from the bottom-left, and the placement helpers convert
 * between the two.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace Engine::UiTest {
namespace {

// Gives each test a canvas before its body runs. That works as a member initialiser because the
// base fixture, with its world, is already constructed by then.
class PixelTests : public UiFixture {
protected:
    /// An image whose rect spans GUI pixels [x, x + w) x [y, y + h).
    Image& ImageAtGui(GameObject& parent, int x, int y, int w, int h)
    {
        // Flips y, since MakeRect counts from the parent's bottom edge. An image at GUI y 400 with
        // height 200 gets y 1136 - 400 - 200 = 536. The result is a true GUI position only if the
        // parent's bottom-left corner is the screen's and the canvas is unscaled.
        RectTransform& rect = MakeRect("Image", parent, static_cast<float>(x),
            static_cast<float>(Screen::DesignHeight - y - h), static_cast<float>(w), static_cast<float>(h));
        return rect.gameObject().AddComponent<Image>();
    }

    Text& TextAtGui(GameObject& parent, int x, int y, int w, int h)
    {
        RectTransform& rect = MakeRect("Text", parent, static_cast<float>(x),
            static_cast<float>(Screen::DesignHeight - y - h), static_cast<float>(w), static_cast<float>(h));
        return rect.gameObject().AddComponent<Text>();
    }

    Canvas& canvas = MakeCanvas();
};

bool IsWhite(const Rgba& p)
{
    return p[0] > 250 && p[1] > 250 && p[2] > 250;
}
// Black is also the fixture's default clear colour, so this means that nothing was drawn at the
// pixel.
bool IsBlack(const Rgba& p)
{
    return p[0] < 5 && p[1] < 5 && p[2] < 5;
}

TEST_F(PixelTests, FilledImagesShowTheirFillAmount)
{
    struct Probe {
        int x, y; // offsets from the image's top-left corner (200 x 200)
        bool filled;
    };
    struct Case {
        const char* name;
        Image::FillMethod method;
        // The meaning depends on the method: for the radial rows 0 is the bottom, 1 the right and
        // 2 the top, while for the vertical row 1 is the top.
        int origin;
        bool clockwise;
        float amount;
        std::vector<Probe> probes;
    };
    using M = Image::FillMethod;
    // Probes sit close to the edge of the fill where that edge is straight. A quarter of 200 ends
    // at 50, so x 45 is filled and 55 is not; 0.6 of 200 ends at 120, so y 115 is filled and 125
    // is not. Three quarters clockwise from the right passes bottom-right, bottom-left and
    // top-left, leaving only the top-right quadrant empty.
    const Case cases[] = {
        // From 6 o'clock clockwise over half a turn: the left half.
        {"radial half from the bottom, clockwise", M::Radial360, 0, true, 0.5f,
            {{50, 100, true}, {20, 20, true}, {20, 180, true}, {150, 100, false}, {180, 20, false}, {180, 180, false}}},
        {"radial half from the bottom, anticlockwise", M::Radial360, 0, false, 0.5f,
            {{50, 100, false}, {150, 100, true}, {180, 20, true}}},
        // A quarter from 12 o'clock clockwise: the top-right quadrant.
        {"radial quarter from the top", M::Radial360, 2, true, 0.25f,
            {{150, 50, true}, {190, 10, true}, {50, 50, false}, {150, 150, false}, {50, 150, false}}},
        {"radial three quarters from the right", M::Radial360, 1, true, 0.75f,
            {{150, 150, true}, {50, 150, true}, {50, 50, true}, {150, 50, false}}},
        {"horizontal quarter from the left", M::Horizontal, 0, true, 0.25f,
            {{10, 100, true}, {45, 10, true}, {55, 100, false}, {190, 100, false}}},
        {"vertical 0.6 from the top", M::Vertical, 1, true, 0.6f,
            {{100, 10, true}, {100, 115, true}, {100, 125, false}}},
        {"nothing at 0", M::Radial360, 0, true, 0.0f, {{50, 100, false}, {150, 100, false}}},
        {"all at 1", M::Radial360, 0, true, 1.0f, {{50, 100, true}, {150, 100, true}, {100, 195, true}}},
    };
    // One image without a sprite serves all cases and draws plain white. Its corner (220, 400) is
    // added again to each probe below, so the two places must agree.
    Image& image = ImageAtGui(canvas.gameObject(), 220, 400, 200, 200);
    image.type = Image::Type::Filled;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        Step();
        for (const Probe& probe : c.probes) {
            const Rgba pixel = PixelAt(220 + probe.x, 400 + probe.y);
            EXPECT_TRUE(probe.filled ? IsWhite(pixel) : IsBlack(pixel))
                << c.name << " at (" << probe.x << ", " << probe.y << ") is " << pixel[0];
        }
        if (c.method == M::Radial360 && c.amount == 0.5f && c.clockwise) {
            SavePicture("radial-fill-half");
        }
    }
}

TEST_F(PixelTests, SlicedImageKeepsItsCornersAndStretchesTheMiddle)
{
    // A 30 x 30 sprite: red 10-pixel frame, green middle.
    auto texture = std::make_shared<Texture>(30, 30, Color{0, 1, 0, 1});
    // Works on a copy of the texture's bytes, four per pixel, which SetPixels hands back
    // afterwards.
    std::vector<std::uint8_t> pixels = texture->pixels();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (x < 10 || y < 10 || x >= 20 || y >= 20) {
                std::uint8_t* p = pixels.data() + (y * 30 + x) * 4;
                p[0] = 255;
                // The texture started out green, so this channel has to be cleared to get pure
                // red; blue is already 0 and alpha stays opaque.
                p[1] = 0;
                p[2] = 0;
            }
        }
    }
    ASSERT_TRUE(texture->SetPixels(30, 30, pixels));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = RectF{0, 0, 30, 30};

    Image& image = ImageAtGui(canvas.gameObject(), 100, 100, 300, 120);
    image.sprite = sprite;
    image.type = Image::Type::Sliced;
    // The same 10 pixels as the red frame, so the cuts fall exactly where red meets green.
    image.border = Vector4(10, 10, 10, 10);
    Step();
    SavePicture("sliced-image");
    const auto isRed = [](const Rgba& p) { return p[0] > 240 && p[1] < 15; };
    // The upper limit on the other channel rejects blended pixels, so a probe has to lie clear of
    // a seam.
    const auto isGreen = [](const Rgba& p) { return p[1] > 240 && p[0] < 15; };
    // Corners and edges stay 10 pixels wide however far the image stretches.
    for (const auto& [x, y] : {std::pair{103, 103}, {396, 103}, {103, 216}, {396, 216}, {250, 105}, {105, 160}}) {
        EXPECT_TRUE(isRed(PixelAt(x, y))) << x << ", " << y;
    }
    // (Bilinear filtering blends the slice seams over half a stretched texel.)
    for (const auto& [x, y] : {std::pair{130, 130}, {370, 190}, {250, 160}}) {
        EXPECT_TRUE(isGreen(PixelAt(x, y))) << x << ", " << y;
    }

    // Simple draws the whole sprite stretched: the frame grows with it.
    image.type = Image::Type::Simple;
    Step();
    // At 300 / 30 = 10 pixels per texel the frame reaches x 200, so x 120 lies well inside it,
    // though it was past the 10-pixel frame when sliced.
    EXPECT_TRUE(isRed(PixelAt(120, 160))) << "the stretched frame is 100 pixels wide";
}

TEST_F(PixelTests, PreserveAspectCentresTheSpriteInsideTheRect)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(40, 20, Color{1, 0, 0, 1});
    sprite->rect = RectF{0, 0, 40, 20};
    Image& image = ImageAtGui(canvas.gameObject(), 100, 100, 200, 200);
    image.sprite = sprite;
    image.preserveAspect = true;
    Step();
    // 200 x 100 in the middle of the 200 x 200 rect.
    EXPECT_TRUE(IsBlack(PixelAt(200, 140)));
    // The sprite covers GUI y 150 to 250. This probe and the next lie just inside the top and
    // bottom edges, and the black ones 10 pixels outside.
    EXPECT_GT(PixelAt(200, 160)[0], 250);
    EXPECT_GT(PixelAt(101, 249)[0], 250);
    EXPECT_TRUE(IsBlack(PixelAt(200, 260)));
    image.SetNativeSize();
    // The anchors coincide here, so the size delta is the size itself.
    EXPECT_EQ(image.rectTransform().sizeDelta, Vector2(40, 20));
}

TEST_F(PixelTests, CanvasGroupFadesAndRectMaskClipsDrawing)
{
    RectTransform& viewport = MakeRect("Viewport", canvas.gameObject(), 100, 500, 200, 200);
    viewport.gameObject().AddComponent<RectMask2D>();
    Image& wide = ImageAtGui(viewport.gameObject(), 0, 0, 0, 0);
    // Reaches past the viewport on both sides, from screen x 50 to 450, so that the mask has
    // something to cut off left and right.
    wide.rectTransform().Set({0, 0}, {0, 0}, {0, 0}, {-50, 0}, {400, 100});
    viewport.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Step();
    // The view spans GUI x 100..300, y 436..636; the image its lower 100 rows.
    ExpectNear(PixelAt(150, 600), {128, 128, 128, 255});
    // Lies inside the image but outside the viewport, like the next probe, so only clipping can
    // make it black. Inside, white at half alpha over black gives about 128.
    ExpectNear(PixelAt(90, 600), {0, 0, 0, 255});
    ExpectNear(PixelAt(310, 600), {0, 0, 0, 255});
    // The last pixel before the viewport's right and bottom edges, which the mask must not cut
    // off.
    ExpectNear(PixelAt(299, 635), {128, 128, 128, 255});
}

TEST_F(PixelTests, RawImageShowsItsTextureWindowBottomUp)
{
    // Top half red, bottom half blue.
    auto texture = std::make_shared<Texture>(2, 2, Color{0, 0, 1, 1});
    std::vector<std::uint8_t> pixels = texture->pixels();
    // The first 8 bytes are the two pixels of row 0. Rows are stored top first, while uvRect
    // counts from the bottom, and the two windows below depend on that difference.
    for (int i = 0; i < 8; i += 4) {
        pixels[static_cast<std::size_t>(i)] = 255;
        pixels[static_cast<std::size_t>(i) + 2] = 0;
    }
    ASSERT_TRUE(texture->SetPixels(2, 2, pixels));
    RectTransform& rect = MakeRect("Raw", canvas.gameObject(), 0, 0, 100, 100);
    RawImage& raw = rect.gameObject().AddComponent<RawImage>();
    raw.texture = texture;
    raw.uvRect = RectF{0, 0.5f, 1, 0.5f}; // the upper half
    Step();
    // The centre of the 100 x 100 rect samples v 0.75, the middle of the top texel row, so no blue
    // is blended in.
    EXPECT_GT(PixelAt(50, 1136 - 50)[0], 250);
    raw.uvRect = RectF{0, 0, 1, 0.5f}; // the lower half
    Step();
    EXPECT_GT(PixelAt(50, 1136 - 50)[2], 250);
}

TEST_F(PixelTests, JapaneseAndKoreanTextWrapsInsideItsRect)
{
    // InkIn counts any channel above 40. This blue is about 77 and would count, while the dark
    // backdrop is about 26 and does not, so ink can only be measured inside the backdrop.
    clearColor = Color{0.1f, 0.1f, 0.3f, 1.0f};
    ImageAtGui(canvas.gameObject(), 60, 300, 520, 560).color = Color{0.1f, 0.1f, 0.1f, 1.0f};
    Text& japanese = TextAtGui(canvas.gameObject(), 80, 320, 480, 240);
    japanese.text = "ステージをクリアしました。次のステージに進みますか？動画を見るとコンティニューできます。";
    japanese.fontSize = 32;
    japanese.alignment = Text::Alignment::MiddleCenter;
    Text& korean = TextAtGui(canvas.gameObject(), 80, 600, 480, 240);
    korean.font = Font::ForLanguage("ko");
    korean.text = "스테이지를 클리어했습니다. 다음 스테이지로 진행하시겠습니까?";
    korean.fontSize = 32;
    Step();
    SavePicture("japanese-korean-text");

    const std::vector<std::string> jaLines = japanese.lines();
    ASSERT_GE(jaLines.size(), 3u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_NE(jaLines[1].rfind("。", 0), 0u) << "a full stop does not start a line";
    const std::vector<std::string> koLines = korean.lines();
    ASSERT_GE(koLines.size(), 2u);
    // The space stays at the end of the line it broke after.
    EXPECT_EQ(koLines[0].back(), ' ') << "hangul text breaks at spaces: " << koLines[0];

    // Ink inside each rect, none just outside it.
    EXPECT_GT(InkIn(80, 320, 560, 560), 3000);
    EXPECT_GT(InkIn(80, 600, 560, 840), 3000);
    // The four strips are the backdrop's margins around and between the texts, each starting 2
    // pixels away from the text rects to leave room for soft glyph edges.
    EXPECT_EQ(InkIn(60, 300, 580, 318), 0);
    EXPECT_EQ(InkIn(60, 562, 580, 598), 0);
    EXPECT_EQ(InkIn(562, 300, 580, 860), 0);
    EXPECT_EQ(InkIn(60, 300, 78, 860), 0);
}

TEST_F(PixelTests, MissingGlyphIsLoggedOncePerCodepointAndDrawnAsABox)
{
    // Created before the text is first drawn, because the report is expected only once and must
    // not be missed.
    TestSupport::LogCapture log;
    Text& text = TextAtGui(canvas.gameObject(), 100, 100, 400, 100);
    text.fontSize = 40;
    text.text = "\xF4\x8F\xBF\xBD\xF4\x8F\xBF\xBD"; // U+10FFFD twice
    Step();
    Step();
    // A second text at another size shows that the report is not repeated per text or size, just
    // as the earlier steps cover repeated characters and frames.
    Text& again = TextAtGui(canvas.gameObject(), 100, 300, 400, 100);
    again.fontSize = 20;
    again.text = text.text;
    Step();
    int reports = 0;
    for (const std::string& line : log.Texts()) {
        if (line.find("has no glyph for U+10FFFD") != std::string::npos) {
            ++reports;
        }
    }
    EXPECT_EQ(reports, 1);
    EXPECT_GT(InkIn(100, 100, 500, 200), 100) << "the boxes are drawn";
}

} // namespace
} // namespace Engine::UiTest
