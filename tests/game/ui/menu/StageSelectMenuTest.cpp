/*
 * Checks the settings panel of the stage select scene, along with the volume steps and web pages
 * behind its buttons. Open() enters the scene, lets the test adjust stored values and then clicks
 * the real menu button; after that, taps are judged by the label text, the stored preferences and
 * the log. Web addresses are not opened in this headless run but logged, and OpenedURL() reads
 * them back from there. `menu` is null until Open() has run, so Label() and Tap() must come after
 * it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizeManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/ui/menu/StageSelectMenuContainer.h"
#include "game/ui/menu/VolumeCycle.h"
#include "game/ui/menu/WebPages.h"
#include "tests/game/scene/stageselect/ScreenPicture.h"
#include "tests/game/scene/stageselect/ScreenWorld.h"

namespace {

using Client::Framework::DialogManager;
using Client::Framework::SoundManager;
using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Localizations::LocalizeManager;
using Client::Game::GameConfig;
using Client::Game::StageSelectMenuContainer;
using Client::Game::VolumeCycle;
using Client::Game::WebPages;
using Key = GameConfig::SaveKey;
using Type = StageSelectMenuContainer::ButtonType;

class StageSelectMenuTest : public ScreenTest::ScreenWorld {
protected:
    // The first launch's defaults are written when the scene starts, so
    // `before` sets what a test needs after that and before the panel opens.
    void Open(
        int forward = 3, const std::function<void()>& before = [] {})
    {
        SetForward(forward);
        ASSERT_TRUE(Enter());
        // The default is an empty lambda rather than an empty std::function, so it can be called
        // without a check; calling an empty std::function would throw.
        before();
        menu = stage.scene->stageSelectMenuContainer.Get();
        ASSERT_NE(menu, nullptr);
        // The panel is opened through its button, after `before` has run, so its labels have to
        // show the values set there.
        Click(*stage.menuButton);
        ASSERT_TRUE(menu->IsActive());
    }
    // Indexed by the enum's value, so `buttonList` must keep the order of ButtonType.
    Engine::Text& Label(Type type) { return *menu->buttonList.at(static_cast<std::size_t>(type)); }
    // Taps the panel's button of `type` where a player would.
    void Tap(Type type)
    {
        Click(*Label(type).gameObject().transform().parent()->gameObject().GetComponent<Engine::RectTransform>());
    }
    // Gives the address opened last, since each matching line replaces the one before, or an empty
    // string when none was opened. Clear the log first if an older address could pass for the new
    // one.
    std::string OpenedURL() const
    {
        std::string url;
        for (const std::string& line : log->Texts()) {
            const std::string prefix = "OpenURL (headless, not opened): ";
            // Searching backwards from position 0 can match only at the start, so this is a
            // "starts with" test.
            if (line.rfind(prefix, 0) == 0) {
                url = line.substr(prefix.size());
            }
        }
        return url;
    }

    StageSelectMenuContainer* menu = nullptr;
};

// Next() goes to the following quarter, so 0.29 leads to 0.5, while 0.7499 counts as 0.75 and
// leads to 1.0. Values out of range lead to 0. Text() cuts the percentage instead of rounding, so
// 0.7499 reads "74%", and it does not cap the top: 3.0 reads "300%", though -1.0 reads OFF.
TEST(VolumeCycleTest, StepsByAQuarterAndWrapsAfterFull)
{
    struct Case {
        float volume;
        float next;
        std::string text;
    };
    // Stored volumes come back from whole percents, so a near step counts as
    // the step.
    const std::vector<Case> cases{{0.0f, 0.25f, "OFF"}, {0.25f, 0.5f, "25%"}, {0.5f, 0.75f, "50%"},
        {0.75f, 1.0f, "75%"}, {0.7499f, 1.0f, "74%"}, {1.0f, 0.0f, "100%"}, {0.9999f, 0.0f, "99%"},
        {0.29f, 0.5f, "29%"}, {3.0f, 0.0f, "300%"}, {-1.0f, 0.0f, "OFF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_FLOAT_EQ(VolumeCycle::Next(c.volume), c.next);
        EXPECT_EQ(VolumeCycle::Text(c.volume), c.text);
    }
}

TEST_F(StageSelectMenuTest, FiveBgmTapsFromThreeQuartersGoRoundTheCycleAndAreStored)
{
    Open(3, [] {
        SoundManager::Instance().volume.BGM(0.75f);
        SoundManager::Instance().volume.SE(0.75f);
    });
    EXPECT_EQ(Label(Type::BGM).text, "BGM: 75%");
    const std::vector<std::pair<float, std::string>> expected{
        {1.0f, "BGM: 100%"}, {0.0f, "BGM: OFF"}, {0.25f, "BGM: 25%"}, {0.5f, "BGM: 50%"}, {0.75f, "BGM: 75%"}};
    for (const auto& [volume, label] : expected) {
        Tap(Type::BGM);
        EXPECT_FLOAT_EQ(SoundManager::Instance().volume.BGM(), volume);
        EXPECT_EQ(Label(Type::BGM).text, label);
        // The volume is stored as a whole percent, 0.25 as 25. Quarters are exact in binary, so
        // the cast loses nothing here. The default of -1 tells a missing key from the stored 0 of
        // the OFF step.
        EXPECT_EQ(PlayerPrefsEx::GetInt("SoundBGMVolume", -1), static_cast<int>(volume * 100.0f));
    }
    EXPECT_FLOAT_EQ(SoundManager::Instance().volume.SE(), 0.75f) << "the SE volume is its own";
    // SE still stands at 0.75 after the five BGM taps, so one tap takes it to full.
    Tap(Type::SE);
    EXPECT_EQ(Label(Type::SE).text, "SE: 100%");
}

TEST_F(StageSelectMenuTest, TogglesFlipTheirStoredFlagAndLabelAndSurviveARestart)
{
    struct Case {
        Type type;
        Key key;
        std::string localized;
    };
    const std::vector<Case> cases{{Type::ReplayMode, Key::ReplayMode, "RECORD_MENU"},
        {Type::Blood, Key::BloodEffectOff, "STAGE_SELECT_MENU_BLOOD"},
        {Type::Vibration, Key::Vibration, "STAGE_SELECT_MENU_VIBRATION"},
        {Type::InputType, Key::InputArrowType, "STAGE_SELECT_MENU_INPUT_TYPE"}};
    Open();
    std::vector<int> before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localized);
        before.push_back(Pref(c.key));
        const std::string label = Label(c.type).text;
        EXPECT_FALSE(label.empty());
        // Three taps per toggle: the first flips the flag and the label, the second must bring
        // both back, and the third leaves the flag flipped so that the restart below has a changed
        // value to keep.
        Tap(c.type);
        EXPECT_EQ(Pref(c.key), before.back() == 1 ? 0 : 1);
        EXPECT_NE(Label(c.type).text, label);
        Tap(c.type);
        // Holds for flags that start as 0 or 1. A stored 2 would go to 1 and then to 0, and never
        // return to 2.
        EXPECT_EQ(Pref(c.key), before.back());
        EXPECT_EQ(Label(c.type).text, label);
        Tap(c.type);
    }
    // Blood reads inverted: "BloodEffectOff" 1 shows the blood as OFF.
    const auto& localize = LocalizeManager::Instance();
    EXPECT_EQ(Label(Type::Blood).text,
        localize.GetText("STAGE_SELECT_MENU_BLOOD", Pref(Key::BloodEffectOff) == 1 ? "OFF" : "ON"));
    // The word for the chosen input type is itself localized and then placed into the label's
    // text.
    EXPECT_EQ(Label(Type::InputType).text,
        localize.GetText("STAGE_SELECT_MENU_INPUT_TYPE",
            Pref(Key::InputArrowType) == 1 ? localize.GetText("STAGE_SELECT_MENU_INPUT_TYPE_ARROW")
                                           : localize.GetText("STAGE_SELECT_MENU_INPUT_TYPE_CIRCLE")));

    RestartProcess();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // `before` was filled in the order of `cases`, so the same index pairs a flag with its
        // first value.
        EXPECT_EQ(Pref(cases[i].key), before[i] == 1 ? 0 : 1) << cases[i].localized;
    }
}

TEST_F(StageSelectMenuTest, TapsWaitWhileADialogIsOpenAndTheBackKeyClosesThePanel)
{
    Open(3, [] { SoundManager::Instance().volume.BGM(0.5f); });
    const int vibration = Pref(Key::Vibration);
    DialogManager::Instance().ShowOkDialog("", "message", nullptr);
    StepFrames(2);
    // The handlers are called directly, so the test shows that they ignore input themselves and
    // does not depend on the dialog covering the buttons.
    menu->OnClick(static_cast<int>(Type::BGM));
    menu->OnClick(static_cast<int>(Type::Vibration));
    menu->OnCancel();
    EXPECT_FLOAT_EQ(SoundManager::Instance().volume.BGM(), 0.5f);
    EXPECT_EQ(Pref(Key::Vibration), vibration);
    EXPECT_TRUE(menu->IsActive());
    // The dialog has to be gone before the back key is pressed, as that press is meant for the
    // panel.
    AnswerDialog(true);

    EXPECT_FALSE(menu->reportText->gameObject().activeSelf()) << "the hint hides while the panel is open";
    PressBack();
    EXPECT_FALSE(menu->IsActive());
    EXPECT_TRUE(menu->reportText->gameObject().activeSelf());
}

TEST_F(StageSelectMenuTest, TotalInfectCountIsShownWhenThePanelOpens)
{
    // Set before the scene is entered, so this also shows that starting the scene leaves a stored
    // count alone.
    SetPref(Key::TotalInfectCount, 4321);
    Open();
    EXPECT_EQ(menu->totalInfectCountText->text,
        LocalizeManager::Instance().GetText("STAGE_SELECT_MENU_TOTAL_INFECT_COUNT", 4321));
    // The comparison above would pass even if the localized text had no place for the number, as
    // both sides would lack it.
    EXPECT_NE(menu->totalInfectCountText->text.find("4321"), std::string::npos);
}

TEST_F(StageSelectMenuTest, GoToTitleAsksFirstAndOnlyYesLeaves)
{
    Open();
    Tap(Type::GoToTitle);
    AnswerDialog(false);
    // Gives an unwanted scene change time to happen before the scene name is checked.
    StepFrames(30);
    EXPECT_EQ(world->activeSceneName(), "StageSelectScene");
    Tap(Type::GoToTitle);
    AnswerDialog(true);
    EXPECT_TRUE(WaitForScene("TitleScene"));
}

TEST_F(StageSelectMenuTest, FeedbackFormFollowsTheLanguageAndEscapesItsValues)
{
    // {0} takes the platform, {1} the version and {2} the user id. Two different paths show which
    // of the addresses was picked: Korean has its own form, while Japanese and English share the
    // other.
    Engine::Settings::Set("FormURL", "https://forms.example.test/jp?d={0}&v={1}&u={2}");
    Engine::Settings::Set("FormKrURL", "https://forms.example.test/kr?d={0}&v={1}&u={2}");
    // An id that would add a field and cut the address if it were not
    // escaped.
    PlayerPrefsEx::SetString("UserId", "a b&admin=1#x");
    const std::string version = Engine::Application::version();
    struct Case {
        std::string language;
        std::string form;
    };
    for (const Case& c : std::vector<Case>{{"Korean", "kr"}, {"Japanese", "jp"}, {"English", "jp"}}) {
        SCOPED_TRACE(c.language);
        LocalizeManager::Instance().SetLanguage(c.language);
        // Without this, a pass that opened nothing would still find the address of the pass
        // before.
        log->Clear();
        WebPages::OpenFeedbackForm();
        // In the id, the space becomes %20, & becomes %26, = becomes %3D and # becomes %23, so the
        // whole id stays inside the one `u` field.
        EXPECT_EQ(OpenedURL(),
            "https://forms.example.test/" + c.form + "?d=android&v=" + WebPages::Escape(version)
                + "&u=a%20b%26admin%3D1%23x");
    }
    // Through the panel's button, and the store page next to it.
    Engine::Settings::Set("StoreURL", "https://store.example.test/app");
    Open();
    log->Clear();
    Tap(Type::Report);
    // The full address was compared in the loop; here the beginning is enough to show that the
    // button leads to the form.
    EXPECT_EQ(OpenedURL().rfind("https://forms.example.test/", 0), 0u);
    // The log needs no clearing in between, because the store address comes later and OpenedURL()
    // returns the last one.
    Tap(Type::Review);
    EXPECT_EQ(OpenedURL(), "https://store.example.test/app");
}

TEST_F(StageSelectMenuTest, UnsetAddressesOpenNothingAndSaySo)
{
    // Relies on the form and store addresses being unset when the test starts, so nothing may set
    // them before this point.
    Open();
    Tap(Type::Report);
    Tap(Type::Review);
    EXPECT_EQ(OpenedURL(), "");
    EXPECT_TRUE(log->Has("WebPages: the feedback form address is not set in this build"));
    EXPECT_TRUE(log->Has("WebPages: the store page address is not set in this build"));
}

TEST_F(StageSelectMenuTest, ScreenshotOfTheSettingsMenuInJapanese)
{
    Engine::Settings::Set("systemLanguage", "ja");
    SetPref(Key::TotalInfectCount, 128);
    Open(45);
    // The system language is given as "ja", but the game's own short code for Japanese is "jp".
    ASSERT_EQ(LocalizeManager::Instance().GetCurrentShortLang(), "jp");
    StepFrames(2);
    const ScreenTest::Picture picture = ScreenTest::Render(*world, "settings_menu_ja.png");
    // Every label of the panel is drawn over its button.
    for (const Type type : {Type::BGM, Type::SE, Type::ReplayMode, Type::Blood, Type::Vibration, Type::InputType,
             Type::Report, Type::Review, Type::GoToTitle, Type::Cancel}) {
        Engine::Text& label = Label(type);
        SCOPED_TRACE(label.text);
        EXPECT_FALSE(label.text.empty());
        const Engine::RectF box = label.gameObject().GetComponent<Engine::RectTransform>()->screenRect();
        // The box is the label's own rectangle. No frame is stepped after the picture was taken,
        // so the rectangles still match what was drawn.
        EXPECT_GT(picture.Count(Engine::Color::White(), 0.15f, box), 40) << "white text on the button";
    }
}

} // namespace
