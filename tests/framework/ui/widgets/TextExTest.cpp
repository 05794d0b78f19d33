#include "framework/ui/widgets/TextEx.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

using Client::Framework::TextEx;

namespace {

std::vector<std::string> Units(const std::string& text)
{
    std::vector<std::string> out;
    for (const std::u32string& unit : TextEx::SplitUnits(Engine::Utf8::Decode(text))) {
        out.push_back(Engine::Utf8::Encode(unit));
    }
    return out;
}

TEST(TextExUnits, BreakOpportunitiesFollowTheJapaneseRules)
{
    struct Case {
        std::string text;
        std::vector<std::string> units;
    };
    const std::vector<Case> cases{
        // Every Japanese character stands alone...
        {"あいう", {"あ", "い", "う"}},
        // ...but an opening bracket holds on to the next one and closing
        // marks and small kana to the one before.
        {"「あい」です。", {"「あ", "い」", "で", "す。"}},
        {"ちょっと", {"ちょっ", "と"}},
        {"ゲーム！？", {"ゲー", "ム！？"}},
        // Latin runs stay whole; a blank travels with the word after it.
        {"hello world", {"hello", " world"}},
        {"Stage 12です", {"Stage", " 12", "で", "す"}},
        {"(abc)", {"(abc)"}},
        // A line feed is a unit of its own, whatever surrounds it.
        {"abc\ndef", {"abc", "\n", "def"}},
        {"あ\nい", {"あ", "\n", "い"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Units(c.text), c.units) << c.text;
    }
    EXPECT_EQ(TextEx::HYP_FRONT.size(), 61u);
    EXPECT_EQ(TextEx::HYP_BACK.size(), 17u);
    EXPECT_EQ(TextEx::HYP_LATIN.size(), 70u);
}

// A label with the real default font, measured the way the component does.
class TextExLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::GameObject& object = world.CreateObject("Label");
        rect = &object.AddComponent<Engine::RectTransform>();
        text = &object.AddComponent<Engine::Text>();
        text->fontSize = 30;
        label = &object.AddComponent<TextEx>();
    }

    float Width(const std::string& s)
    {
        Engine::Text& probe = world.CreateObject("Probe").AddComponent<Engine::Text>();
        probe.fontSize = text->fontSize;
        probe.text = s;
        return probe.preferredWidth();
    }

    // Shows `s` in a label just wider than `fits`.
    std::string Broken(const std::string& s, const std::string& fits)
    {
        label->SetTextWidth(Width(fits) + 0.5f);
        label->SetText(s);
        return text->text;
    }

    Engine::World world;
    Engine::RectTransform* rect = nullptr;
    Engine::Text* text = nullptr;
    TextEx* label = nullptr;
};

TEST_F(TextExLayoutTest, ABreakBeforeAFullStopTakesThePreviousCharacterAlong)
{
    EXPECT_EQ(Broken("あいうえお。", "あいうえお"), "あいうえ\nお。");
    EXPECT_EQ(text->horizontalOverflow, Engine::Text::HorizontalWrap::Overflow) << "no wrapping of its own";
}

TEST_F(TextExLayoutTest, AnOpeningBracketNeverEndsALine)
{
    EXPECT_EQ(Broken("あいう「えお」", "あいう「"), "あいう\n「えお」");
}

TEST_F(TextExLayoutTest, LongWordsOverflowWholeAndBlanksGoWithTheNextWord)
{
    EXPECT_EQ(Broken("a extraordinarily b", "a b"), "a\n extraordinarily\n b");
    // Nothing is broken while the whole text fits.
    EXPECT_EQ(Broken("a b c", "a b c"), "a b c");
    // A word wider than the line at the very start leaves no empty line.
    EXPECT_EQ(Broken("extraordinarily", "extra"), "extraordinarily");
}

TEST_F(TextExLayoutTest, ALineFeedStartsTheNextLineFromNothing)
{
    EXPECT_EQ(Broken("あいう\nえおか", "あいう"), "あいう\nえおか");
    EXPECT_EQ(Broken("abc\ndefghi", "defghi"), "abc\ndefghi");
}

TEST_F(TextExLayoutTest, EmptyTextIsEmptyAndTheWidthIsTheRects)
{
    label->SetText("");
    EXPECT_EQ(text->text, "");
    label->SetTextWidth(321.0f);
    EXPECT_FLOAT_EQ(label->textWidth(), 321.0f);
    EXPECT_FLOAT_EQ(rect->rect().width, 321.0f);
    label->SetFontSize(22);
    EXPECT_EQ(text->fontSize, 22);
}

TEST_F(TextExLayoutTest, RichTextTagsTakeNoWidth)
{
    EXPECT_EQ(Broken("<b>abc</b> <b>def</b>", "abc def"), "<b>abc</b> <b>def</b>");
}

} // namespace
