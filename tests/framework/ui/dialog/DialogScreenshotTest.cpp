// The OK and yes/no dialogs as a player sees them: the real layout drawn by
// the software renderer, with Japanese and Korean texts that must wrap
// inside the panel and keep every line whole.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RectF.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/layouts/dialogs/DialogLayout.h"
#include "tests/framework/ui/dialog/DialogTestWorld.h"

using Client::Framework::DialogManager;
using Client::Framework::TextDialog;
using Client::Game::DialogLayout;

namespace {

const std::string JapaneseTitle = "お知らせ";
const std::string JapaneseMessage
    = "新しいステージが開放されました。「ゾンビの街」に挑戦して、コレクションポイントを集めよう！"
      "続けて遊ぶには、下のボタンを押してください。";
const std::string KoreanTitle = "확인";
const std::string KoreanMessage
    = "동영상을 보고 떨어진 곳 근처에서 이어서 하시겠습니까? 광고를 끝까지 보면 보상을 받을 수 있습니다.";

class DialogScreenshotTest : public DialogTestWorld {
protected:
    void SetUp() override
    {
        DialogTestWorld::SetUp();
        // A light screen behind, so the dimmer shows.
        Engine::GameObject& screen = Engine::GameObject::Create("Screen");
        screen.AddComponent<Engine::Canvas>();
        Engine::GameObject& backdrop = Engine::GameObject::Create("Backdrop", &screen.transform());
        backdrop.AddComponent<Engine::RectTransform>().StretchToParent();
        backdrop.AddComponent<Engine::Image>().color = Engine::Color{0.9f, 0.9f, 0.9f, 1.0f};
        manager = &DialogLayout::Build();
        Step();
    }

    // Opens a request and steps past the end of its open animation.
    void ShowAndSettle(Engine::GameObject& dialog)
    {
        ASSERT_GE(StepUntil([&] { return dialog.activeSelf() && StateOf(dialog) == "Open"; }), 0);
        Step(30);
    }

    struct Frame {
        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        // A pixel at a screen point in design units, bottom-left origin.
        const std::uint8_t* At(int x, int yUp) const
        {
            const int y = height - 1 - yUp;
            return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x))
                * 4];
        }
    };

    Frame Read()
    {
        Frame frame;
        EXPECT_TRUE(renderer.ReadPixels(frame.rgba, frame.width, frame.height));
        return frame;
    }

    // Light pixels (the white message glyphs) inside a screen rect.
    static int Bright(const Frame& frame, const Engine::RectF& rect)
    {
        int count = 0;
        for (int y = std::max(0, static_cast<int>(rect.y));
             y < std::min(frame.height, static_cast<int>(rect.y + rect.height)); ++y) {
            for (int x = std::max(0, static_cast<int>(rect.x));
                 x < std::min(frame.width, static_cast<int>(rect.x + rect.width)); ++x) {
                const std::uint8_t* p = frame.At(x, y);
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
                    ++count;
                }
            }
        }
        return count;
    }

    // Every laid-out line fits the text's width, the lines keep the whole
    // text, the text lies inside the panel and ink shows in it.
    void ExpectWrappedInsidePanel(TextDialog& dialog, const std::string& message, int minimumLines)
    {
        Engine::Text& text = *dialog.messageText;
        const std::vector<std::string> lines = text.lines();
        ASSERT_GE(static_cast<int>(lines.size()), minimumLines) << "the message wraps";
        std::string joined;
        Engine::Text probe;
        for (const std::string& line : lines) {
            joined += line;
        }
        auto stripSpaces = [](std::string s) {
            s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
            return s;
        };
        EXPECT_EQ(stripSpaces(joined), stripSpaces(message)) << "no character is lost to clipping";

        const Engine::RectF panel = dialog.dialog->screenRect();
        const Engine::RectF messageRect = text.rectTransform().screenRect();
        EXPECT_GE(messageRect.x, panel.x);
        EXPECT_LE(messageRect.x + messageRect.width, panel.x + panel.width);
        EXPECT_GE(messageRect.y, panel.y) << "the panel grew to hold the whole message";
        EXPECT_LE(messageRect.y + messageRect.height, panel.y + panel.height);
        EXPECT_GE(messageRect.height, text.preferredHeight() - 0.5f);

        const Frame frame = Read();
        EXPECT_GT(Bright(frame, messageRect), 200) << "the message is drawn";
        // No glyph spills out to the left or right of the panel.
        const Engine::RectF leftOfPanel{0.0f, messageRect.y, panel.x - 1.0f, messageRect.height};
        const Engine::RectF rightOfPanel{panel.x + panel.width + 1.0f, messageRect.y,
            static_cast<float>(frame.width) - panel.x - panel.width - 1.0f, messageRect.height};
        EXPECT_EQ(Bright(frame, leftOfPanel), 0);
        EXPECT_EQ(Bright(frame, rightOfPanel), 0);
    }

    DialogManager* manager = nullptr;
};

TEST_F(DialogScreenshotTest, OkDialogWithJapaneseTextWrapsInsideItsPanel)
{
    manager->ShowOkDialog(JapaneseTitle, JapaneseMessage, nullptr);
    ShowAndSettle(manager->okDialog->gameObject());
    SavePicture("dialog_ok_ja");
    ExpectWrappedInsidePanel(*manager->okDialog, JapaneseMessage, 3);

    // Japanese rules: no line begins with a closing mark, none ends with an
    // opening bracket.
    for (const std::string& line : manager->okDialog->messageText->lines()) {
        const std::u32string chars = Engine::Utf8::Decode(line);
        ASSERT_FALSE(chars.empty());
        EXPECT_NE(chars.front(), U'。') << line;
        EXPECT_NE(chars.front(), U'、') << line;
        EXPECT_NE(chars.back(), U'「') << line;
    }

    // The panel's height is the texts' laid-out heights plus the margins.
    TextDialog& dialog = *manager->okDialog;
    const float expected = dialog.titleText->rectTransform().rect().height + 20.0f
        + dialog.messageText->rectTransform().rect().height + 40.0f + 100.0f;
    EXPECT_NEAR(dialog.dialog->rect().height, expected, 0.5f);

    // The dimmer darkens the screen around the panel.
    const Frame frame = Read();
    const std::uint8_t* corner = frame.At(5, 5);
    EXPECT_NEAR(corner[0], 92, 4);
}

TEST_F(DialogScreenshotTest, YesNoDialogWithKoreanTextKeepsWordsWhole)
{
    manager->ShowYesNoDialog(KoreanTitle, KoreanMessage, nullptr);
    ShowAndSettle(manager->yesNoDialog->gameObject());
    SavePicture("dialog_yesno_ko");
    ExpectWrappedInsidePanel(*manager->yesNoDialog, KoreanMessage, 2);

    // Hangul breaks only at spaces: every line is a run of whole words.
    std::vector<std::string> words;
    std::string word;
    for (const char c : KoreanMessage + " ") {
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    for (std::string line : manager->yesNoDialog->messageText->lines()) {
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        std::string rest = line;
        while (!rest.empty()) {
            const auto space = rest.find(' ');
            const std::string first = rest.substr(0, space);
            EXPECT_NE(std::find(words.begin(), words.end(), first), words.end()) << "a word was cut: " << line;
            rest = space == std::string::npos ? "" : rest.substr(space + 1);
        }
    }
}

TEST_F(DialogScreenshotTest, MixedJapaneseAndKoreanInOneDialog)
{
    manager->ShowYesNoDialog(JapaneseTitle + " / " + KoreanTitle, JapaneseMessage + "\n" + KoreanMessage, nullptr);
    ShowAndSettle(manager->yesNoDialog->gameObject());
    SavePicture("dialog_yesno_ja_ko");
    ExpectWrappedInsidePanel(*manager->yesNoDialog, JapaneseMessage + KoreanMessage, 5);
    // The panel still fits the screen.
    const Engine::RectF panel = manager->yesNoDialog->dialog->screenRect();
    EXPECT_GE(panel.y, 0.0f);
    EXPECT_LE(panel.y + panel.height, 1136.0f);
}

TEST_F(DialogScreenshotTest, InputDialogOpensPreFilledUnderItsTitle)
{
    manager->ShowInputDialog("名前を入力", "カボチャ太郎", nullptr);
    Engine::GameObject& dialog = manager->inputDialog->gameObject();
    ShowAndSettle(dialog);
    SavePicture("dialog_input_ja");
    Engine::InputField& field = *manager->inputDialog->inputField;
    EXPECT_EQ(field.text(), "カボチャ太郎");
    const Engine::RectF panel = manager->inputDialog->dialog->screenRect();
    const Engine::RectF fieldRect = field.gameObject().GetComponent<Engine::RectTransform>()->screenRect();
    const Engine::RectF title = manager->inputDialog->titleText->rectTransform().screenRect();
    EXPECT_LE(fieldRect.y + fieldRect.height, title.y) << "below the title";
    EXPECT_GE(fieldRect.y, panel.y + 100.0f) << "above the buttons";
    // The typed text is drawn dark on the light field.
    const Frame frame = Read();
    int dark = 0;
    for (int x = static_cast<int>(fieldRect.x); x < static_cast<int>(fieldRect.x + fieldRect.width); ++x) {
        const std::uint8_t* p = frame.At(x, static_cast<int>(fieldRect.y + fieldRect.height / 2.0f));
        dark += p[0] < 90 ? 1 : 0;
    }
    EXPECT_GT(dark, 10);
}

} // namespace
