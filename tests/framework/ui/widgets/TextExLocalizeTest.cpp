/*
 * Checks which string a label shows when it has both a localization key and a text set by code.
 * Setup boots the tables and picks the language before it builds the label, and the test then
 * reads the Text component beside it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/LocalizeManager.h"
#include "framework/ui/widgets/TextEx.h"
#include "tests/framework/data/MasterTestSupport.h"

using Client::Framework::TextEx;
using Client::Framework::Localizations::LocalizeManager;

namespace {

// The packaged tables booted as at start-up, with Japanese chosen.
class TextExLocalizeTest : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        ASSERT_TRUE(Boot().finished);
        LocalizeManager::Instance().Initialize();
        ASSERT_TRUE(LocalizeManager::Instance().IsReady());
        LocalizeManager::Instance().SetLanguage("Japanese");
        Engine::GameObject& object = Engine::GameObject::Create("Caption");
        object.AddComponent<Engine::RectTransform>().sizeDelta = Engine::Vector2(300.0f, 40.0f);
        text = &object.AddComponent<Engine::Text>();
        text->fontSize = 28;
        label = &object.AddComponent<TextEx>();
    }

    static std::string WithoutBreaks(std::string s)
    {
        std::erase(s, '\n');
        return s;
    }

    Engine::Text* text = nullptr;
    TextEx* label = nullptr;
};

TEST_F(TextExLocalizeTest, TheKeysTextReplacesTheCodesTextOnlyWhenOverriding)
{
    const std::string localized = LocalizeManager::Instance().GetText("CONTINUE_CHECK_DIALOG_TEXT");
    ASSERT_FALSE(localized.empty());
    // The line ending after the key must not spoil the lookup: the expected text was fetched with
    // the bare key.
    label->SetLocalizeKey("CONTINUE_CHECK_DIALOG_TEXT\r\n");
    label->SetText("set by code");
    // Line feeds are dropped from the shown text alone, so this also needs a localized text with
    // none of its own.
    EXPECT_EQ(WithoutBreaks(text->text), localized);
    EXPECT_NE(text->text.find('\n'), std::string::npos) << "broken to the 300-unit width";
    EXPECT_EQ(label->text(), "set by code");

    label->overrideLocalizeKey = false;
    // The flag is read when a text is set, so the same string is set again after the change.
    label->SetText("set by code");
    EXPECT_EQ(text->text, "set by code");
}

} // namespace
