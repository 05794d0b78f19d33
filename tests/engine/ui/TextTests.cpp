/*
 * Checks how text is split into lines, fitted, aligned, coloured and cached as glyphs. Most checks
 * ask a Text component directly for its lines, preferred size or mesh, and frames are stepped only
 * where glyph rasterising is counted. All texts of one test share the fixture's font, and with it
 * the glyph caches, which are kept per size. The default line breaker is static state, so a test
 * that replaces it has to put it back.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/ui/DefaultLineBreaker.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UiTest {
namespace {

class TextTests : public UiFixture {
protected:
    // The rect starts at the canvas's bottom-left corner, and its width and height are the limits
    // for wrapping and truncation.
    Text& MakeText(float width, float height, const std::string& content, int size = 24)
    {
        RectTransform& rect = MakeRect("Text", canvas.gameObject(), 0, 0, width, height);
        Text& text = rect.gameObject().AddComponent<Text>();
        text.font = font;
        text.fontSize = size;
        text.text = content;
        return text;
    }

    /// Bounds of the text's glyph quads in its local space.
    static RectF InkBounds(Text& text)
    {
        UiMesh mesh;
        text.PopulateMesh(mesh);
        // Starts inverted so that the first vertex sets both bounds. A text without vertices
        // therefore gives a rect with a large negative size, not an empty one.
        Vector2 low(1e9f);
        Vector2 high(-1e9f);
        for (const auto& v : mesh.vertices()) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        return RectF{low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Canvas& canvas = MakeCanvas();
    // A font of its own, so that glyph counts start at zero.
    std::shared_ptr<Font> font = Font::FromFile(Font::DefaultFontFile(), 0);
};

TEST(DefaultLineBreakerTests, BreaksAtSpacesAndAroundCjkButNotBeforeClosingMarks)
{
    const DefaultLineBreaker breaker;
    struct Case {
        std::u32string text;
        std::size_t index;
        bool allowed;
    };
    // The index counts code points and names the character that would begin the new line. In "ab
    // cd" index 3 is the c after the space and may start a line, while index 2 is the space itself
    // and may not.
    const Case cases[] = {
        {U"ab cd", 3, true}, // after a space
        {U"ab cd", 2, false}, // before a space
        {U"abcd", 2, false}, // inside a Latin word
        {U"日本語", 1, true}, // between ideographs
        {U"あa", 1, true}, // kana then Latin
        {U"ab日", 2, true}, // Latin then ideograph
        {U"です。", 2, false}, // before a full stop
        {U"ちょっと", 1, false}, // before a small kana
        {U"「本", 1, false}, // after an opening bracket
        {U"스테이지", 2, false}, // inside a hangul word
        {U"다음 스", 3, true}, // after the space between hangul words
        {U"x", 0, false}, // never at the very start
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breaker.CanBreakBefore(c.text, c.index), c.allowed) << Utf8::Encode(c.text) << " at " << c.index;
    }
}

TEST_F(TextTests, WrapsGreedilyAtAllowedBreaksAndCutsWordsLongerThanALine)
{
    Text& text = MakeText(200, 400, "one two three four five six");
    // A copy, which the loop needs because it replaces the component's text while going through
    // the lines.
    const std::vector<std::string> lines = text.lines();
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_NE(line.front(), ' ') << "no line starts with the space it broke at";
        // Laying out the line as a text of its own makes preferredWidth measure just that line
        // against the rect's 200.
        text.text = line;
        EXPECT_LE(text.preferredWidth(), 200.0f) << line;
    }

    text.text = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
    const std::vector<std::string> cut = text.lines();
    ASSERT_GE(cut.size(), 2u) << "an unbreakable word is cut rather than overflow";
    std::string joined;
    for (const std::string& line : cut) {
        joined += line;
    }
    // Cutting must neither lose characters nor add any, such as hyphens.
    EXPECT_EQ(joined, text.text);

    // Without wrapping only a newline ends a line, and the newline is not part of the result.
    text.horizontalOverflow = Text::HorizontalWrap::Overflow;
    EXPECT_EQ(text.lines().size(), 1u);
    text.text = "line one\nline two";
    EXPECT_EQ(text.lines(), (std::vector<std::string>{"line one", "line two"}));
}

TEST_F(TextTests, AReplacementLineBreakerDecidesWhereLinesEnd)
{
    // Breaks only after a '|', as a language's own rules would decide.
    class BarBreaker final : public ILineBreaker {
    public:
        bool CanBreakBefore(std::u32string_view text, std::size_t index) const override
        {
            // Looks at the character before the candidate position, so index must be at least 1.
            return text[index - 1] == U'|';
        }
    };
    Text& text = MakeText(150, 400, "日本語の|文章を|折り返す");
    text.lineBreaker = std::make_shared<BarBreaker>();
    // Each bar stays at the end of its line, and no break falls between ideographs, where the
    // default rules would allow one.
    EXPECT_EQ(text.lines(), (std::vector<std::string>{"日本語の|", "文章を|", "折り返す"}));

    // Texts without their own breaker use the default one, which can be swapped.
    text.lineBreaker.reset();
    Text::SetDefaultLineBreaker(std::make_shared<BarBreaker>());
    EXPECT_EQ(text.lines().front(), "日本語の|");
    // Passing null brings back the built-in rules. Without this the replacement would stay in
    // force for later texts and tests.
    Text::SetDefaultLineBreaker(nullptr);
    EXPECT_NE(text.lines().front(), "日本語の|");
}

TEST_F(TextTests, TruncateDropsLinesBeyondTheHeightAndBestFitShrinks)
{
    Text& text = MakeText(300, 80, "一行目\n二行目\n三行目\n四行目", 24);
    const float lineHeight = font->CacheFor(24).lineHeight();
    // Guarantees that 80 pixels hold at most three lines, so the fourth really is dropped in the
    // check below.
    ASSERT_GT(lineHeight, 24.0f);
    // The conversion rounds down, since only whole lines are shown.
    EXPECT_EQ(text.lines().size(), static_cast<std::size_t>(80.0f / lineHeight));
    // The preferred height covers all four lines, even though the rect truncates them.
    EXPECT_NEAR(text.preferredHeight(), 4.0f * lineHeight, 0.5f);
    text.verticalOverflow = Text::VerticalWrap::Overflow;
    EXPECT_EQ(text.lines().size(), 4u);

    text.verticalOverflow = Text::VerticalWrap::Truncate;
    // Slightly less than one line, where rounding down alone would give none.
    text.rectTransform().sizeDelta.y = lineHeight - 6.0f;
    EXPECT_EQ(text.lines().size(), 1u) << "a rect a little short still shows its first line";
    text.rectTransform().sizeDelta.y = 80.0f;
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 8;
    // Above the font size of 24, so the height and not this limit decides. Four lines in 80 pixels
    // leave 20 each, less than a line at size 24 needs.
    text.resizeTextMaxSize = 40;
    EXPECT_EQ(text.lines().size(), 4u);
    const int fitted = text.activeFontSize();
    EXPECT_LT(fitted, 24);
    EXPECT_GE(fitted, 8);
    EXPECT_LE(font->CacheFor(fitted).lineHeight() * 4.0f, 80.5f);
    // One size larger must already overflow, which rules out a result that fits but is smaller
    // than necessary.
    EXPECT_GT(font->CacheFor(fitted + 1).lineHeight() * 4.0f, 80.0f) << "the largest size that fits";
}

TEST_F(TextTests, AlignmentPlacesTheInkInTheRect)
{
    Text& text = MakeText(400, 300, "Ag", 40);
    struct Case {
        Text::Alignment alignment;
        int column; // 0 left, 1 centre, 2 right
        int row; // 0 top, 1 middle, 2 bottom
    };
    using A = Text::Alignment;
    const Case cases[] = {{A::UpperLeft, 0, 0}, {A::MiddleCenter, 1, 1}, {A::LowerRight, 2, 2}, {A::UpperRight, 2, 0}};
    // In the text's local space, the same space as the mesh positions that InkBounds measures.
    const RectF r = text.rectTransform().rect();
    for (const Case& c : cases) {
        text.alignment = c.alignment;
        const RectF ink = InkBounds(text);
        const float centreX = ink.x + ink.width / 2;
        const float centreY = ink.y + ink.height / 2;
        // Rough targets for the centre of the ink, not exact positions: in a width of 400 the left
        // column expects 20 and the right one 380, each within 25.
        const float wantX = r.x + r.width * (c.column == 0 ? 0.05f : c.column == 1 ? 0.5f : 0.95f);
        // Local y grows upwards, so the top row has the large fraction: 0.92 of 300 is 276.
        const float wantY = r.y + r.height * (c.row == 0 ? 0.92f : c.row == 1 ? 0.5f : 0.08f);
        EXPECT_NEAR(centreX, wantX, 25.0f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(centreY, wantY, 25.0f) << static_cast<int>(c.alignment);
        // The tolerance alone would let ink stick out at the sides, so the horizontal edges are
        // checked exactly.
        EXPECT_GE(ink.x, r.x);
        EXPECT_LE(ink.x + ink.width, r.x + r.width);
    }
}

TEST_F(TextTests, RichTextTagsColourRunsAndAreNotShown)
{
    Text& text = MakeText(400, 100, "a<color=#ff0000>赤</color><b>b</b><unknown>", 30);
    EXPECT_EQ(text.lines(), (std::vector<std::string>{"a赤b<unknown>"}));
    UiMesh mesh;
    text.PopulateMesh(mesh);
    // A glyph takes six vertices, so 18 cover the first three characters. Indices 0, 6 and 12
    // below are the first vertices of a, 赤 and b.
    ASSERT_GE(mesh.vertices().size(), 18u);
    EXPECT_EQ(mesh.vertices()[0].color, Color::White());
    EXPECT_EQ(mesh.vertices()[6].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh.vertices()[12].color, Color::White()) << "the colour ends with its tag";

    text.supportRichText = false;
    // With the tags shown as plain characters the text is longer; turning wrapping off keeps it on
    // one line, so the first line can be compared with the whole text.
    text.horizontalOverflow = Text::HorizontalWrap::Overflow;
    EXPECT_EQ(text.lines().front(), text.text);
}

TEST_F(TextTests, ARepeatedLabelCostsNoNewGlyphWork)
{
    Text& first = MakeText(500, 100, "スコア 12345", 28);
    Step();
    // Glyphs are rasterised when first needed, so the baseline is taken after a frame has drawn
    // the label.
    const std::uint64_t afterFirst = font->rasterizedCount();
    EXPECT_GT(afterFirst, 0u);
    Step(5);
    Text& second = MakeText(500, 100, "スコア 12345", 28);
    second.rectTransform().anchoredPosition = Vector2(0, 200);
    Step(5);
    EXPECT_EQ(font->rasterizedCount(), afterFirst) << "same glyphs, same size: lookups only";
    // The same five digits in another order, so each glyph is already in the cache for size 28.
    first.text = "スコア 54321";
    Step();
    EXPECT_EQ(font->rasterizedCount(), afterFirst) << "the digits are cached already";
    // ス, コ and ア come from the earlier label, which leaves two glyphs to rasterise.
    first.text = "ハイスコア";
    Step();
    EXPECT_EQ(font->rasterizedCount(), afterFirst + 2) << "only ハ and イ are new";
    first.fontSize = 30;
    Step();
    EXPECT_GT(font->rasterizedCount(), afterFirst + 2) << "another size is another cache";
}

} // namespace
} // namespace Engine::UiTest
