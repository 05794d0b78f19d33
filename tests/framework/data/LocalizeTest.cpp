/*
 * Checks how texts are picked from the localization table by key and language, and how labels
 * receive them. The table goes in through MasterManager, after which LocalizeManager::Initialize
 * can become ready; calling it earlier leaves the manager answering with empty texts. The language
 * comes from the stored choice if that is a known name, otherwise from the device setting. A
 * LocalizeObserver fills the label on its own object during stepped frames once the manager is
 * ready.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MasterTestSupport.h"
#include "engine/core/GameObject.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/ILocalizedText.h"
#include "framework/data/LocalizationMaster.h"
#include "framework/data/LocalizeManager.h"
#include "framework/data/LocalizeObserver.h"
#include "framework/data/MasterManager.h"

namespace {

using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Dao::MasterManager;
using Client::Framework::Localizations::ILocalizedText;
using Client::Framework::Localizations::LocalizationMaster;
using Client::Framework::Localizations::LocalizeManager;
using Client::Framework::Localizations::LocalizeObserver;

// Inside the raw string, \\n is JSON for a backslash followed by n, and GetText turns that pair
// into a line break. Record 5 repeats the key HELLO to show that the first record wins, and record
// 4 has an empty Korean text to show that no other language fills in.
const char* const Table = R"([
  {"id":1,"key":"HELLO","jp":"こんにちは","en":"Hello","kr":"안녕하세요","cn":"你好","tw":"妳好"},
  {"id":2,"key":"TWO_LINES","jp":"一行目\\n二行目","en":"first\\nsecond","kr":"첫째\\n둘째","cn":"第一\\n第二","tw":"第一\\n第二"},
  {"id":3,"key":"STAGE","jp":"ステージ{0:D3}","en":"Stage {0:D3} of {1}","kr":"스테이지 {0}","cn":"第{0}关","tw":"第{0}關"},
  {"id":4,"key":"EMPTY_KR","jp":"ある","en":"there","kr":"","cn":"有","tw":"有"},
  {"id":5,"key":"HELLO","jp":"二番目","en":"second record","kr":"두번째","cn":"第二","tw":"第二"}
])";

// A text widget of the tests' own: what the label shows.
class Label final : public Engine::Component, public ILocalizedText {
public:
    void SetText(const std::string& text) override
    {
        shown = text;
        ++updates;
    }
    std::string shown;
    // Counts the writes, so a test can tell a label left alone from one rewritten with the same
    // text.
    int updates = 0;
};

class LocalizeTest : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        MasterManager::RegisterFrameworkMasters();
    }

    // A failed ASSERT leaves only this helper; the test that called it carries on.
    void LoadTable()
    {
        ASSERT_TRUE(MasterManager::Instance().CreateHeap("LocalizationMaster", Table, "Client.Game.Model.Master"));
    }

    // The table has to be loaded before Initialize, or the manager would not become ready.
    LocalizeManager& ReadyManager()
    {
        LoadTable();
        LocalizeManager& manager = LocalizeManager::Instance();
        manager.Initialize();
        EXPECT_TRUE(manager.IsReady());
        return manager;
    }
};

TEST_F(LocalizeTest, EachLanguageNameSelectsItsColumn)
{
    struct Case {
        const char* language;
        const char* text;
        const char* shortLang;
    };
    // Plain "Chinese" counts as simplified, and names without a column of their own, such as
    // French, fall back to English.
    const std::vector<Case> cases = {
        {"Japanese", "こんにちは", "jp"},
        {"English", "Hello", "en"},
        {"Korean", "안녕하세요", "kr"},
        {"Chinese", "你好", "cn"},
        {"ChineseSimplified", "你好", "cn"},
        {"ChineseTraditional", "妳好", "tw"},
        {"French", "Hello", "en"},
        {"Unknown", "Hello", "en"},
    };
    LocalizeManager& manager = ReadyManager();
    for (const Case& c : cases) {
        manager.SetLanguage(c.language);
        EXPECT_EQ(manager.GetText("HELLO"), c.text) << c.language;
        EXPECT_EQ(manager.GetCurrentShortLang(), c.shortLang) << c.language;
        // The name is stored as it was given, so French stays "French" although English texts are
        // shown.
        EXPECT_EQ(PlayerPrefsEx::GetString("SelectSystemLanguage"), c.language);
    }
}

TEST_F(LocalizeTest, TheStoredChoiceWinsOverTheDeviceLanguage)
{
    struct Case {
        const char* device;
        const char* stored;
        const char* expected;
    };
    // An empty stored entry means that no choice was saved. An unknown one such as Klingon gives
    // way to the device language, here Japanese, and not to English as in SetLanguage. Preferences
    // outlive a Restart, so the cases without a choice have to come before those that save one.
    const std::vector<Case> cases = {
        {"fr", "", "Hello"},
        {"ja", "", "こんにちは"},
        {"ko", "", "안녕하세요"},
        {"zh-Hans", "", "你好"},
        {"zh-Hant", "", "妳好"},
        {"en", "ChineseSimplified", "你好"},
        {"en", "Chinese", "你好"},
        {"ja", "Klingon", "こんにちは"},
    };
    for (const Case& c : cases) {
        Restart();
        // Has to be in place before ReadyManager initialises the manager, which picks the
        // language.
        Engine::Settings::Set("systemLanguage", c.device);
        if (*c.stored) {
            PlayerPrefsEx::SetString("SelectSystemLanguage", c.stored);
        }
        EXPECT_EQ(ReadyManager().GetText("HELLO"), c.expected) << c.device << " / " << c.stored;
    }
}

TEST_F(LocalizeTest, TextsAreLookedUpByExactKeyInFileOrder)
{
    Engine::Settings::Set("systemLanguage", "en");
    LocalizeManager& manager = ReadyManager();
    // All five records count, including the one with the repeated key.
    EXPECT_TRUE(log->Has("Localize Count[5]"));
    EXPECT_EQ(manager.GetText("HELLO"), "Hello");
    EXPECT_TRUE(manager.IsExist("HELLO"));
    EXPECT_FALSE(manager.IsExist("hello"));
    EXPECT_EQ(manager.GetText("hello"), "");
    EXPECT_EQ(manager.GetText("MISSING"), "");
    EXPECT_EQ(manager.GetText(""), "");
    manager.SetLanguage("Korean");
    // The record exists but its Korean text is empty; the English "there" is not used instead.
    EXPECT_EQ(manager.GetText("EMPTY_KR"), "");

    const LocalizationMaster* table = MasterManager::Get<LocalizationMaster>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Get("MISSING"), nullptr);
    // A key that was not found gets an entry in the cache as well.
    EXPECT_EQ(table->cachedDict.count("MISSING"), 1u);
    // A language passed to Get overrides the current one, which is Korean at this point.
    EXPECT_EQ(table->Get("HELLO", "Japanese"), "こんにちは");
}

TEST_F(LocalizeTest, LineBreaksAndPlaceholders)
{
    Engine::Settings::Set("systemLanguage", "en");
    LocalizeManager& manager = ReadyManager();
    EXPECT_EQ(manager.GetText("TWO_LINES"), "first\nsecond");
    // D3 pads to three digits, so 7 becomes 007; the second argument goes in as it is.
    EXPECT_EQ(manager.GetText("STAGE", 7, "ten"), "Stage 007 of ten");
    // Without arguments the braces stay as they are.
    EXPECT_EQ(manager.GetText("STAGE"), "Stage {0:D3} of {1}");
    manager.SetLanguage("Japanese");
    EXPECT_EQ(manager.GetText("TWO_LINES"), "一行目\n二行目");
    EXPECT_EQ(manager.GetText("STAGE", 12), "ステージ012");
}

TEST_F(LocalizeTest, NothingIsReadyBeforeTheTableIsLoaded)
{
    LocalizeManager& manager = LocalizeManager::Instance();
    manager.Initialize();
    EXPECT_FALSE(manager.IsReady());
    EXPECT_EQ(manager.GetText("HELLO"), "");
    EXPECT_FALSE(manager.IsExist("HELLO"));
    LoadTable();
    // An Initialize that came too early does no lasting harm: the same manager becomes ready when
    // called again.
    manager.Initialize();
    EXPECT_TRUE(manager.IsReady());
    // No language was set in this test, so it does not matter which column the text comes from.
    EXPECT_FALSE(manager.GetText("HELLO").empty());
}

TEST_F(LocalizeTest, ALabelMadeBeforeTheTableFillsInOnceTheManagerIsReady)
{
    Engine::Settings::Set("systemLanguage", "en");
    Engine::GameObject& object = Engine::GameObject::Create("Caption");
    Label& label = object.AddComponent<Label>();
    LocalizeObserver& observer = object.AddComponent<LocalizeObserver>();
    // A key typed into a label's design with a line break after it.
    observer.SetLocalizeKey("HELLO\r\n");
    EXPECT_EQ(observer.localizeKey(), "HELLO");
    // Marks the observer as not yet filled in, so it has to pick the text up in a later frame.
    observer.initialized = false;
    world->StepFrames(3);
    EXPECT_EQ(label.shown, "");

    LoadTable();
    LocalizeManager::Instance().Initialize();
    // One frame is enough once the manager is ready.
    world->StepFrames(1);
    EXPECT_EQ(label.shown, "Hello");
    EXPECT_TRUE(observer.initialized);
    const int updates = label.updates;
    world->StepFrames(3);
    // After filling the label the observer stops writing to it, so a text set later by other code
    // would not be replaced every frame.
    EXPECT_EQ(label.updates, updates);
}

TEST_F(LocalizeTest, AnOverriddenLabelIsLeftAlone)
{
    Engine::GameObject& object = Engine::GameObject::Create("Score");
    Label& label = object.AddComponent<Label>();
    LocalizeObserver& observer = object.AddComponent<LocalizeObserver>();
    // Set before the manager is ready, the moment from which the observer could otherwise write a
    // text of its own.
    observer.OverrideText("1234");
    ReadyManager();
    world->StepFrames(3);
    EXPECT_EQ(label.shown, "1234");
    // The label pointer converts to its ILocalizedText base here, so the comparison holds although
    // the two types differ.
    EXPECT_EQ(observer.Text(), &label);
}

} // namespace
