/*
 * Exercises the collection dialog, where points buy cube and background designs, against small
 * price tables of its own. The fixture boots a world over a private copy of the resources, builds
 * the dialog next to the general question dialogs, and presses cells and buttons through screen
 * clicks. Results are read from three places that must agree: the cells' states and frames, the
 * points text, and the stored preferences. Preferences that a test wants the dialog to start from
 * are set before Open(), because the lists and the balance are filled while it opens.
 */
#include "game/ui/collection/CollectionDialog.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/layouts/collection/CollectionLayout.h"
#include "game/layouts/dialogs/DialogLayout.h"
#include "game/model/StageInfo.h"
#include "game/model/master/MasterCatalog.h"
#include "tests/framework/data/MasterTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace {

using Client::Framework::DialogManager;
using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Localizations::LocalizeManager;
using Client::Game::CollectionDialog;
using Client::Game::CollectionLayout;
using Client::Game::CubicItemButton;
using State = CubicItemButton::State;
using HudSupport::Frame;

// Four cube designs priced 0, 30, 80 and 120 and three backgrounds priced
// 0, 40 and 90, over the packaged art and texts.
constexpr const char* CubeTable = R"([
  {"id": 1, "spriteSheetName": "cube1", "color": "#FFFFFF", "name": "COLLECT_CUBE_NAME_1", "cost": 0},
  {"id": 2, "spriteSheetName": "cube2", "color": "0x80C0FF", "name": "COLLECT_CUBE_NAME_2", "cost": 30},
  {"id": 3, "spriteSheetName": "cube3", "color": "#5FA346", "name": "COLLECT_CUBE_NAME_3", "cost": 80},
  {"id": 4, "spriteSheetName": "cube4", "color": "#A0A0A0", "name": "COLLECT_CUBE_NAME_4", "cost": 120}
])";
// The costs sit on both sides of the 70 points left after the purchase test: 40 stays affordable
// and 90 drops out. Changing a price here or in the cube table changes the expected states in
// several tests.
constexpr const char* BgTable = R"([
  {"id": 1, "spriteSheetName": "bg1", "color": "#FFFFFF", "name": "COLLECT_BG_NAME_1", "cost": 0},
  {"id": 2, "spriteSheetName": "bg2", "color": "#FFFFFF", "name": "COLLECT_BG_NAME_2", "cost": 40},
  {"id": 3, "spriteSheetName": "bg3", "color": "#FFFFFF", "name": "COLLECT_BG_NAME_3", "cost": 90}
])";

// Holds the world, the private resources and the helpers shared by the dialog tests. Cells are
// addressed in two ways: by list index, which starts at 0, and by design id, which starts at 1, so
// `buttonCubeList[1]` is design 2.
class CollectionDialogTest : public MasterTest::MasterWorld {
protected:
    // The order matters. Packaged files are copied first and the two test tables written
    // afterwards, since the copy overwrites existing files and would replace them with packaged
    // ones of the same name. Tables and registrations are in place before Boot(), and the language
    // is chosen once booting has finished.
    void SetUp() override
    {
        MasterWorld::SetUp();
        const std::filesystem::path packaged(CUBERUN_RESOURCE_DIR);
        const std::filesystem::path root = UsePrivateResources();
        const auto options
            = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(packaged / "Texts" / "Master", root / "Texts" / "Master", options);
        std::filesystem::create_directories(root / "Sprites");
        std::filesystem::copy(packaged / "Sprites", root / "Sprites", options);
        // Single files are copied into these folders below, and copying a file does not create its
        // parent directory.
        std::filesystem::create_directories(root / "Textures" / "CubeItem");
        std::filesystem::create_directories(root / "Textures" / "BgItem");
        // Only the sheets named in the test tables are copied, each as an image with its JSON. A
        // new row with another sheet name needs an entry here too.
        for (const char* sheet : {"cube1", "cube2", "cube3", "cube4"}) {
            for (const char* extension : {".png", ".json"}) {
                std::filesystem::copy(packaged / "Textures" / "CubeItem" / (std::string(sheet) + extension),
                    root / "Textures" / "CubeItem" / (std::string(sheet) + extension), options);
            }
        }
        for (const char* sheet : {"bg1", "bg2", "bg3"}) {
            for (const char* extension : {".png", ".json"}) {
                std::filesystem::copy(packaged / "Textures" / "BgItem" / (std::string(sheet) + extension),
                    root / "Textures" / "BgItem" / (std::string(sheet) + extension), options);
            }
        }
        WriteResource("Texts/Master/CubeItemMaster.json", CubeTable);
        WriteResource("Texts/Master/BgItemMaster.json", BgTable);
        Client::Game::Model::Master::MasterCatalog::RegisterAll();
        ASSERT_TRUE(Boot().finished);
        SetLanguage("English");
        Engine::Input::Reset();
        // The design every install owns from its first start.
        PlayerPrefsEx::SetInt("BuiedCubeItem1", 1);
        // The keys are a fixed prefix followed by the design's id, and 1 marks it as owned. The
        // fresh install test deletes both keys again.
        PlayerPrefsEx::SetInt("BuiedBgItem1", 1);
    }

    void TearDown() override
    {
        // Input state is static, so it is cleared here as well as in SetUp() to keep a press from
        // reaching the next test.
        Engine::Input::Reset();
        MasterWorld::TearDown();
    }

    static void SetLanguage(const std::string& language)
    {
        LocalizeManager::Instance().SetLanguage(language);
        LocalizeManager::Instance().Initialize();
    }

    // The scene's screen canvas with the collection under the general
    // dialogs, as a scene lays them out.
    CollectionDialog& Build()
    {
        Engine::GameObject& canvasObject = Engine::GameObject::Create("ScreenCanvas");
        canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 10;
        canvasObject.AddComponent<Engine::CanvasScaler>();
        // Creates an event system only when none is current, so that building twice in one world
        // does not add a second.
        if (!Engine::EventSystem::current()) {
            Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        }
        CollectionDialog& dialog = CollectionLayout::BuildCollectionDialog(&canvasObject.transform());
        // The general dialogs must exist before a cell is pressed, because purchase questions and
        // refusals appear in them.
        Client::Game::DialogLayout::Build();
        return dialog;
    }

    // Opens the dialog and waits until its lists are filled and laid out.
    CollectionDialog& Open()
    {
        CollectionDialog& dialog = Build();
        dialog.Show(nullptr);
        // EXPECT is used because ASSERT cannot return from a function that yields a reference;
        // after a timeout the test therefore goes on with unfilled lists. The text lambda runs
        // only on failure and gathers the log, leaving out lines that mention "Master" or have 200
        // characters or more.
        EXPECT_TRUE(
            StepUntil([&dialog] { return dialog.buttonCubeList.size() == 4 && dialog.buttonBgList.size() == 3; }, 120))
            << [this] {
                   std::string lines;
                   for (const auto& line : log->Texts()) {
                       if (line.find("Master") == std::string::npos && line.size() < 200) {
                           lines += line + "\n";
                       }
                   }
                   return lines;
               }();
        // The lists can have all their cells before the layout has settled, and clicks need final
        // positions.
        world->StepFrames(20, Frame);
        return dialog;
    }

    // Returns the first object of that name that is active in the hierarchy, or null. Skipping
    // inactive objects lets Answer() use it to detect that a dialog has opened, and it means that
    // a button on a hidden dialog is not found.
    Engine::GameObject* Find(const std::string& name)
    {
        for (Engine::GameObject* object : world->Objects()) {
            if (object->name == name && object->activeInHierarchy()) {
                return object;
            }
        }
        return nullptr;
    }

    // Clicks the centre of the object's rectangle on the screen instead of calling its handler, so
    // the object has to be visible and laid out at that moment. This is why tests switch tabs
    // before pressing a background cell.
    void Press(Engine::GameObject& object)
    {
        HudSupport::Click(*world, HudSupport::CentreOf(*object.GetComponent<Engine::RectTransform>()));
    }

    // Answers the open question of the scene's dialogs and waits until it
    // has closed.
    void Answer(const std::string& buttonName)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on, and its later
        // checks then fail as well.
        ASSERT_TRUE(StepUntil([this, &buttonName] { return Find(buttonName) != nullptr; }, 60)) << buttonName;
        // Gives the dialog time to settle before its button's position is taken for the click.
        world->StepFrames(15, Frame);
        Press(*Find(buttonName));
        world->StepFrames(15, Frame);
    }

    // Keeps list order, so the entry at index i belongs to the design with id i + 1 in the test
    // tables.
    static std::vector<State> States(const std::vector<Engine::Ref<CubicItemButton>>& cells)
    {
        std::vector<State> states;
        for (const auto& cell : cells) {
            states.push_back(cell->state());
        }
        return states;
    }

    // Gives ids, not indices: a frame on the second cell yields {2}. Returning all framed cells
    // lets a test notice two frames at once as well as none.
    static std::vector<int> Framed(const std::vector<Engine::Ref<CubicItemButton>>& cells)
    {
        std::vector<int> ids;
        for (const auto& cell : cells) {
            if (cell->frameActive()) {
                ids.push_back(cell->id);
            }
        }
        return ids;
    }

    // Reads the open dialog's text. The OK dialog is looked at first and wins if both are active;
    // with neither open the result is an empty string.
    static std::string Message()
    {
        DialogManager& dialogs = DialogManager::Instance();
        if (dialogs.okDialog && dialogs.okDialog->IsActive()) {
            return dialogs.okDialog->messageText->text;
        }
        if (dialogs.yesNoDialog && dialogs.yesNoDialog->IsActive()) {
            return dialogs.yesNoDialog->messageText->text;
        }
        return "";
    }
};

TEST_F(CollectionDialogTest, BuyingAThirtyPointDesignFromAHundredCountsDownToSeventyOnePerFrame)
{
    PlayerPrefsEx::SetInt("CurrentPoint", 100);
    CollectionDialog& dialog = Open();
    EXPECT_EQ(dialog.totalPointText->text, "100");
    // With 100 points the costs 30 and 80 are within reach and 120 is not; design 1 is owned. Both
    // background prices, 40 and 90, are affordable too.
    EXPECT_EQ(States(dialog.buttonCubeList),
        (std::vector<State>{State::Buied, State::Buiable, State::Buiable, State::UnBuy}));
    EXPECT_EQ(States(dialog.buttonBgList), (std::vector<State>{State::Buied, State::Buiable, State::Buiable}));

    Press(dialog.buttonCubeList[1]->gameObject());
    // The question must be open before its text is read, since Message() does not wait.
    ASSERT_TRUE(StepUntil([] { return DialogManager::Instance().yesNoDialog->IsActive(); }, 10));
    EXPECT_EQ(Message(), "Unlock it for 30 points?");
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), 100) << "nothing is spent before the answer";
    Answer("YesButton");

    // The stored balance drops at once, 100 - 30 = 70, while the text on screen is still counting
    // down. A purchase also selects the new design and works out the states of both lists again
    // from the new balance.
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), 70);
    EXPECT_EQ(PlayerPrefsEx::GetInt("BuiedCubeItem2"), 1);
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentCubeSheetIndex"), 2);
    EXPECT_EQ(Framed(dialog.buttonCubeList), std::vector<int>{2});
    EXPECT_EQ(
        States(dialog.buttonCubeList), (std::vector<State>{State::Buied, State::Buied, State::UnBuy, State::UnBuy}))
        << "80 is now above the balance";
    EXPECT_EQ(States(dialog.buttonBgList), (std::vector<State>{State::Buied, State::Buiable, State::UnBuy}));
    EXPECT_EQ(Message(), "Unlocked!");

    // The answer's frames already moved the counter; from here every frame
    // takes exactly one point off until the balance is shown.
    std::vector<int> shown{std::stoi(dialog.totalPointText->text)};
    // Records the text once per frame while the animation step lasts. The limit of 200 samples
    // ends the loop if that step is never left.
    while (dialog.step == CollectionDialog::Step::BuyAnimation && shown.size() < 200) {
        world->Step(Frame);
        shown.push_back(std::stoi(dialog.totalPointText->text));
    }
    // The first sample must lie strictly between 70 and 100, which shows that the countdown is
    // under way and not yet over; otherwise the loop below could pass without comparing anything.
    ASSERT_LT(shown.front(), 100);
    ASSERT_GT(shown.front(), 70);
    // The last sample is left out of the one-point rule, because the frame that ends the animation
    // need not take a point off. It is only required to show 70.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        EXPECT_EQ(shown[i], shown[i - 1] - 1) << "frame " << i;
    }
    EXPECT_EQ(shown.back(), 70);
    // Extra frames make sure that the counter stops at the balance and does not run below it.
    world->StepFrames(5, Frame);
    EXPECT_EQ(dialog.totalPointText->text, "70");

    // The same values are read again after a restart, so the purchase has to outlast the session
    // in which it was made.
    Restart();
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), 70);
    EXPECT_EQ(PlayerPrefsEx::GetInt("BuiedCubeItem2"), 1);
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentCubeSheetIndex"), 2) << "the run reads the design in use from here";
}

TEST_F(CollectionDialogTest, AnsweringNoSpendsNothing)
{
    PlayerPrefsEx::SetInt("CurrentPoint", 100);
    CollectionDialog& dialog = Open();
    // Design 3 costs 80, which 100 points cover, so this press leads to the question and not to a
    // refusal.
    Press(dialog.buttonCubeList[2]->gameObject());
    Answer("NoButton");
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), 100);
    EXPECT_EQ(PlayerPrefsEx::GetInt("BuiedCubeItem3"), 0);
    EXPECT_EQ(dialog.step, CollectionDialog::Step::Idle);
    EXPECT_EQ(dialog.totalPointText->text, "100");
}

TEST_F(CollectionDialogTest, ChoosingUnlockedDesignsMovesOneFramePerListAndSpendsNothing)
{
    // 500 points cover every price, so an unwanted purchase would be possible and would show up in
    // the balance.
    PlayerPrefsEx::SetInt("CurrentPoint", 500);
    PlayerPrefsEx::SetInt("BuiedCubeItem4", 1);
    PlayerPrefsEx::SetInt("BuiedBgItem3", 1);
    PlayerPrefsEx::SetInt("CurrentCubeSheetIndex", 1);
    PlayerPrefsEx::SetInt("CurrentBackGroundIndex", 1);
    CollectionDialog& dialog = Open();
    EXPECT_EQ(Framed(dialog.buttonCubeList), std::vector<int>{1}) << "the stored choice is framed on opening";
    EXPECT_EQ(Framed(dialog.buttonBgList), std::vector<int>{1});

    Press(dialog.buttonCubeList[3]->gameObject());
    // The background cells are inactive until their tab is open, and a press needs a visible
    // target. The cube chosen just before must keep its frame through the switch.
    Press(*Find("BgButton"));
    world->StepFrames(2, Frame);
    ASSERT_TRUE(dialog.buttonBgList[2]->gameObject().activeInHierarchy());
    Press(dialog.buttonBgList[2]->gameObject());
    world->StepFrames(2, Frame);

    EXPECT_EQ(Framed(dialog.buttonCubeList), std::vector<int>{4});
    EXPECT_EQ(Framed(dialog.buttonBgList), std::vector<int>{3});
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentCubeSheetIndex"), 4);
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentBackGroundIndex"), 3);
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), 500);
    // An owned design is chosen without a question: no dialog is open and none waits in the queue.
    EXPECT_FALSE(DialogManager::Instance().IsActive());
    EXPECT_EQ(DialogManager::Instance().queuedCount(), 0);
}

TEST_F(CollectionDialogTest, TabsShowOneListAndLightOneToggle)
{
    CollectionDialog& dialog = Open();
    // The cube list is the one shown on opening. Each tab press then has to swap both the visible
    // list and the lit toggle.
    EXPECT_TRUE(dialog.scrollCubeView->activeSelf());
    EXPECT_FALSE(dialog.scrollBgView->activeSelf());
    EXPECT_TRUE(dialog.cubeButton->pressed()) << "the cube tab is lit after the toggles started";
    EXPECT_FALSE(dialog.bgButton->pressed());

    Press(*Find("BgButton"));
    EXPECT_FALSE(dialog.scrollCubeView->activeSelf());
    EXPECT_TRUE(dialog.scrollBgView->activeSelf());
    EXPECT_FALSE(dialog.cubeButton->pressed());
    EXPECT_TRUE(dialog.bgButton->pressed());

    Press(*Find("CubeButton"));
    EXPECT_TRUE(dialog.scrollCubeView->activeSelf());
    EXPECT_TRUE(dialog.cubeButton->pressed());
    EXPECT_FALSE(dialog.bgButton->pressed());
}

// A balance below every locked price, including a damaged negative one:
// the cells stay locked, a tap explains why, and nothing is written.
TEST_F(CollectionDialogTest, ABalanceBelowTheCheapestPriceBuysNothingAndWritesNothing)
{
    // 0 is an empty balance, 29 is one point short of the cheapest price of 30, and -50 stands for
    // a damaged value.
    for (const int balance : {0, 29, -50}) {
        SCOPED_TRACE(balance);
        // Each pass starts over, so booting, the language and the owned cube design are set up
        // again before the dialog is opened.
        Restart();
        ASSERT_TRUE(Boot().finished);
        SetLanguage("English");
        PlayerPrefsEx::SetInt("BuiedCubeItem1", 1);
        PlayerPrefsEx::SetInt("CurrentPoint", balance);
        CollectionDialog& dialog = Open();
        // The text never shows less than 0: a stored -50 appears as "0", and the log line below
        // also speaks of 0 points.
        EXPECT_EQ(dialog.totalPointText->text, std::to_string(std::max(balance, 0)));
        EXPECT_EQ(States(dialog.buttonCubeList),
            (std::vector<State>{State::Buied, State::UnBuy, State::UnBuy, State::UnBuy}));
        EXPECT_TRUE(log->Has(
            "CollectionDialog: " + std::to_string(std::max(balance, 0)) + " points unlock nothing yet (cheapest 30)"));
        // The warning is expected for the negative pass and must be absent for 0 and 29. Its text
        // contains -50, so another negative balance in the list needs a change here too.
        EXPECT_EQ(log->Has("CollectionDialog: stored CurrentPoint [-50] is below 0; read as 0"), balance < 0);

        Press(dialog.buttonCubeList[1]->gameObject());
        ASSERT_TRUE(StepUntil([] { return DialogManager::Instance().okDialog->IsActive(); }, 10));
        EXPECT_EQ(Message(), "Not enough points.");
        Answer("OkButton");
        // Clamping applies to what is shown and compared, not to what is stored: -50 is still -50
        // after the refusal.
        EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), balance) << "the stored value is left alone";
        EXPECT_EQ(PlayerPrefsEx::GetInt("BuiedCubeItem2"), 0);
        EXPECT_EQ(dialog.step, CollectionDialog::Step::Idle);
    }
}

TEST_F(CollectionDialogTest, CellTapsWhileAnotherDialogIsOpenAreIgnored)
{
    PlayerPrefsEx::SetInt("CurrentPoint", 100);
    CollectionDialog& dialog = Open();
    DialogManager::Instance().ShowOkDialog("", "busy", nullptr);
    // The handler is called directly, so it is the dialog's own check that has to refuse the tap.
    // The argument is a design id: 2 is affordable but not owned, 1 is owned.
    dialog.OnClickCubeButtons(2);
    dialog.OnClickCubeButtons(1);
    world->StepFrames(30, Frame);
    EXPECT_EQ(Message(), "busy");
    EXPECT_EQ(DialogManager::Instance().queuedCount(), 0) << "no question was queued behind it";
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentCubeSheetIndex"), 0) << "not even an owned design is chosen";
}

TEST_F(CollectionDialogTest, AFreshInstallFramesNothingAndStoresNoChoice)
{
    PlayerPrefsEx::DeleteKey("BuiedCubeItem1");
    PlayerPrefsEx::DeleteKey("BuiedBgItem1");
    CollectionDialog& dialog = Open();
    EXPECT_TRUE(Framed(dialog.buttonCubeList).empty()) << "no design has id 0";
    EXPECT_TRUE(Framed(dialog.buttonBgList).empty());
    // The fallback of -1 tells a stored 0 apart from a missing key: after opening, both keys exist
    // and hold 0, which matches no design.
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentCubeSheetIndex", -1), 0);
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentBackGroundIndex", -1), 0);
    // Cost 0 against 0 points counts as affordable, so the price comparison includes equality.
    // Being free does not make a design owned.
    EXPECT_EQ(dialog.buttonCubeList[0]->state(), State::Buiable) << "a free design is affordable at 0 points";
}

TEST_F(CollectionDialogTest, ReopeningBuildsTheListsOnceAndShowsTheCurrentBalance)
{
    PlayerPrefsEx::SetInt("CurrentPoint", 10);
    CollectionDialog& dialog = Open();
    dialog.OnClickCancel();
    world->StepFrames(30, Frame);
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    // The balance changes while the dialog is closed, so showing 45 requires Show() to read it
    // anew instead of keeping the earlier 10.
    PlayerPrefsEx::SetInt("CurrentPoint", 45);
    bool closed = false;
    // The callback writes to a local variable, so the dialog must be closed before this test
    // returns.
    dialog.Show(Engine::Unowned([&closed] { closed = true; }));
    world->StepFrames(30, Frame);
    EXPECT_EQ(dialog.totalPointText->text, "45");
    EXPECT_EQ(dialog.buttonCubeList.size(), 4u);
    // Four children and not eight: the second Show() reuses the cells made by the first.
    EXPECT_EQ(dialog.scrollCubeRoot->transform().childCount(), 4);
    Press(*Find("CloseButton"));
    world->StepFrames(30, Frame);
    EXPECT_TRUE(closed);
}

TEST_F(CollectionDialogTest, TutorialGivesDesignTwoAndPlaysTheFurthestStage)
{
    CollectionDialog& dialog = Open();
    // Called without a balance or a question: design 2 is handed over although it costs 30, and it
    // is selected at once.
    dialog.TutorialBuy();
    EXPECT_EQ(PlayerPrefsEx::GetInt("BuiedCubeItem2"), 1);
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentCubeSheetIndex"), 2);
    EXPECT_EQ(Framed(dialog.buttonCubeList), std::vector<int>{2});
    EXPECT_EQ(dialog.buttonCubeList[1]->state(), State::Buied);

    auto& stages = Client::Game::Model::StageInfo::Instance();
    stages.Initialize();
    stages.SetForwordStage(7);
    stages.SetCurrentStage(3);
    // Each load lowers the stored interval by one but not below zero: 3 becomes 2, and 0 stays 0.
    for (const auto& [stored, expected] : std::vector<std::pair<int, int>>{{3, 2}, {0, 0}}) {
        PlayerPrefsEx::SetInt("MovieInterval", stored);
        dialog.TutorialLoadScene();
        EXPECT_EQ(PlayerPrefsEx::GetInt("MovieInterval"), expected) << stored;
    }
    // The current stage was set to 3; loading moves it to the furthest one, 7.
    EXPECT_EQ(stages.GetCurrentStage(), 7);
    EXPECT_EQ(Client::Framework::SceneManager::Instance().targetSceneName, "ZombieScene");
}

// Needs no fixture, as parsing is a static function. The prefixes "#" and "0x" and no prefix at
// all are accepted, in either letter case, with two hex digits per channel: 80 is 128, giving
// 128/255. Digits for alpha are ignored, so "#FFFFFF80" is still opaque, and text that is too
// short, not hexadecimal or empty gives white.
TEST(CubicItemButtonColor, HtmlColourTexts)
{
    const struct {
        const char* text;
        Engine::Color expected;
    } cases[] = {
        {"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"0x00ff40", {0.0f, 1.0f, 64.0f / 255.0f, 1.0f}},
        {"102030", {16.0f / 255.0f, 32.0f / 255.0f, 48.0f / 255.0f, 1.0f}},
        {"#FFFFFF80", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"#12", Engine::Color::White()},
        {"#GG0000", Engine::Color::White()},
        {"", Engine::Color::White()},
    };
    for (const auto& c : cases) {
        const Engine::Color colour = CubicItemButton::ParseColor(c.text);
        EXPECT_NEAR(colour.r, c.expected.r, 1e-6f) << c.text;
        EXPECT_NEAR(colour.g, c.expected.g, 1e-6f) << c.text;
        EXPECT_NEAR(colour.b, c.expected.b, 1e-6f) << c.text;
        EXPECT_EQ(colour.a, 1.0f) << c.text;
    }
}

TEST_F(CollectionDialogTest, CellLooksPerState)
{
    CollectionDialog& dialog = Open();
    CubicItemButton& cell = *dialog.buttonCubeList[1];
    const Engine::Color base{0.5f, 0.75f, 1.0f, 1.0f};
    const float lit = 222.0f / 255.0f;
    const float dim = 128.0f / 255.0f;
    const float text = 64.0f / 255.0f;
    // The base colour is set before SetState(), which derives the picture's tint from it. When
    // locked, the red channel becomes 0.5 * 128/255, about 0.25; when affordable, the base colour
    // is used unchanged.
    cell.baseColor = base;

    cell.SetState(State::UnBuy);
    EXPECT_EQ(cell.gameObject().GetComponent<Engine::Image>()->color, (Engine::Color{dim, dim, dim, 1.0f}));
    EXPECT_EQ(cell.itemImage->color, (Engine::Color{base.r * dim, base.g * dim, base.b * dim, 1.0f}));
    EXPECT_EQ(cell.itemNameText->color, (Engine::Color{text, text, text, 1.0f}));
    EXPECT_EQ(cell.costText->color, (Engine::Color{text, text, text, 1.0f}));
    EXPECT_TRUE(cell.costImage->gameObject().activeSelf());

    cell.SetState(State::Buiable);
    EXPECT_EQ(cell.gameObject().GetComponent<Engine::Image>()->color, (Engine::Color{lit, lit, lit, 1.0f}));
    EXPECT_EQ(cell.itemImage->color, base);
    EXPECT_EQ(cell.costText->color, Engine::Color::Black());
    EXPECT_TRUE(cell.costImage->gameObject().activeSelf());

    cell.SetState(State::Buied);
    EXPECT_EQ(cell.gameObject().GetComponent<Engine::Image>()->color, (Engine::Color{lit, lit, lit, 1.0f}));
    EXPECT_EQ(cell.itemNameText->color, Engine::Color::Black());
    EXPECT_FALSE(cell.costImage->gameObject().activeSelf()) << "an unlocked design shows no price";
    // Checked through the hierarchy, because the cost text can be hidden by a parent while its own
    // active flag remains set.
    EXPECT_FALSE(cell.costText->gameObject().activeInHierarchy());
}

} // namespace

namespace {

TEST_F(CollectionDialogTest, DialogDrawsItsCellsFramesAndJapaneseNames)
{
    // The language is switched before Open(), so that the cells take Japanese names when they are
    // filled; the name is asserted before anything is drawn.
    SetLanguage("Japanese");
    PlayerPrefsEx::SetInt("CurrentPoint", 100);
    PlayerPrefsEx::SetInt("CurrentCubeSheetIndex", 1);
    CollectionDialog& dialog = Open();
    ASSERT_EQ(dialog.buttonCubeList[0]->itemNameText->text, "ストリート");
    const HudSupport::Picture picture
        = HudSupport::Render(*world, "collection_dialog_ja.png", {0.35f, 0.55f, 0.8f, 1.0f});

    // Turns a rectangle given by position and size into the two corners that Count() takes, so
    // each check covers one element of the dialog.
    const auto count = [&picture](const Engine::Color& colour, float tolerance, Engine::RectTransform& rect) {
        const Engine::RectF box = rect.screenRect();
        return picture.Count(colour, tolerance, box.x, box.y, box.x + box.width, box.y + box.height);
    };
    EXPECT_GT(count({1.0f, 0.84f, 0.22f, 1.0f}, 0.1f, dialog.totalPointText->rectTransform()), 150)
        << "the balance is written in gold";
    CubicItemButton& chosen = *dialog.buttonCubeList[0];
    EXPECT_GT(
        count({1.0f, 0.62f, 0.10f, 1.0f}, 0.08f, *chosen.gameObject().GetComponent<Engine::RectTransform>()), 1500)
        << "the design in use is framed";
    // The unchosen neighbour must have no pixel of the frame's orange. This shows that the count
    // above comes from the frame and not from the look of an ordinary cell.
    EXPECT_EQ(count({1.0f, 0.62f, 0.10f, 1.0f}, 0.08f,
                  *dialog.buttonCubeList[1]->gameObject().GetComponent<Engine::RectTransform>()),
        0);
    EXPECT_GT(count(Engine::Color::Black(), 0.2f, chosen.itemNameText->rectTransform()), 40)
        << "the Japanese name is drawn in black";
    const float dim = 128.0f / 255.0f;
    // Design 4 costs 120, more than the 100 points held, so its cell has the dim grey of the
    // locked state.
    EXPECT_GT(count({dim, dim, dim, 1.0f}, 0.03f,
                  *dialog.buttonCubeList[3]->gameObject().GetComponent<Engine::RectTransform>()),
        3000)
        << "the design out of reach is greyed";
}

} // namespace
