/*
 * Drives the debug menu of the stage select screen by simulated taps and text entry, and checks
 * its effect on preferences, loaded tables and scenes. The DebugWorld fixture does the groundwork:
 * Enter brings up a scene, OpenPanel taps the corner button, ItemRect finds an entry and Tap or
 * Submit uses it. Several entries lead to another scene load, so the tests wait with WaitForScene
 * or StepUntil before they look at the result. Whether there is a menu at all depends on the
 * development build flag, which is process-wide.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/debugui/DebugUi.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/Heap.h"
#include "framework/data/LocalizeManager.h"
#include "framework/debug/DebugMenuBase.h"
#include "framework/debug/StageSelectSceneDebug.h"
#include "tests/framework/debug/DebugTestWorld.h"

namespace {

using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Debug::DebugMenuBase;
using Client::Framework::Debug::StageSelectSceneDebug;
using Type = DebugMenuBase::DebugItem::ItemType;

class DebugMenuTest : public DebugTest::DebugWorld { };

TEST_F(DebugMenuTest, ThePanelLaysOutRowsOfFourAndFullWidthLabels)
{
    ASSERT_TRUE(Enter("StageSelectScene"));
    const Engine::RectF panel = DebugMenuBase::PanelRect();
    EXPECT_FLOAT_EQ(panel.width, 640.0f * 0.96f);
    EXPECT_FLOAT_EQ(panel.x, 640.0f * 0.02f);
    // (panel width - 20) * 0.25 * 0.9, whole pixels; the height is 0.3 of
    // that.
    const float width = 133.0f;
    // The panel is 614.4 wide: 614.4 - 20 = 594.4, a quarter is 148.6, and 0.9 of that is 133.74,
    // cut to 133. The height comes from the width already cut: 133 * 0.3 = 39.9, cut to 39, where
    // 133.74 would have given 40.
    const float height = 39.0f;
    const float left = panel.x + 10.0f;
    // Columns advance by the full quarter, 148.6, which is not rounded; only the size of the
    // buttons is.
    const float column = (panel.width - 20.0f) / 4.0f;

    struct Cell {
        const char* name;
        Type type;
        int row; // -1: a label
        int column;
    };
    const std::vector<Cell> expected{
        {"共通メニュー", Type::Label, -1, 0},
        {"Close", Type::Button, 0, 0},
        {"SaveClear", Type::Button, 0, 1},
        {"DebugLog", Type::Button, 0, 2},
        // The line ends the first row; a field and its button are two
        // elements, so the second row is full after two fields.
        {"ポイント", Type::InputField, 1, 0},
        {"ポイント", Type::Button, 1, 1},
        {"forwardStage", Type::InputField, 1, 2},
        {"forwardStage", Type::Button, 1, 3},
        {"チュートリReset", Type::Button, 2, 0},
        {"StageReset", Type::Button, 2, 1},
        {"MasterReload", Type::Button, 2, 2},
    };
    const auto layout = menu->Layout();
    ASSERT_EQ(layout.size(), expected.size());
    // The label's height is not checked itself; the rows are measured from wherever it ends.
    const float labelBottom = layout[0].rect.y + layout[0].rect.height;
    EXPECT_FLOAT_EQ(layout[0].rect.x, left);
    EXPECT_FLOAT_EQ(layout[0].rect.width, panel.width - 20.0f) << "a label spans the panel";
    // Starts after the label, whose row of -1 would make no sense in the formula for y.
    for (std::size_t i = 1; i < expected.size(); ++i) {
        const Cell& cell = expected[i];
        // The index is in the trace because a field and its button have the same name.
        SCOPED_TRACE(std::string(cell.name) + " #" + std::to_string(i));
        EXPECT_EQ(layout[i].name, cell.name);
        EXPECT_EQ(layout[i].type, cell.type);
        EXPECT_FLOAT_EQ(layout[i].rect.width, width);
        EXPECT_FLOAT_EQ(layout[i].rect.height, height);
        EXPECT_FLOAT_EQ(layout[i].rect.x, left + column * static_cast<float>(cell.column));
        // Rows are 39 + 10 = 49 apart, so row 2 starts 10 + 98 = 108 below the label.
        EXPECT_FLOAT_EQ(layout[i].rect.y, labelBottom + 10.0f + (height + 10.0f) * static_cast<float>(cell.row));
    }
}

TEST_F(DebugMenuTest, TheCornerButtonOpensThePanelAndTheGamesButtonsUnderItDoNotReact)
{
    ASSERT_TRUE(Enter("StageSelectScene"));
    EXPECT_FALSE(menu->debugOpened);
    EXPECT_FALSE(menu->statisticsText().empty());

    // Away from every debug control the game's button works.
    Tap({300, 700, 20, 20});
    EXPECT_EQ(gameClicks, 1);

    OpenPanel();
    EXPECT_EQ(gameClicks, 1) << "the corner button took the tap";
    ASSERT_NE(Engine::EventSystem::current(), nullptr);
    // Opening the panel switches the game's event system off, which is what keeps the buttons
    // beneath it from reacting.
    EXPECT_FALSE(Engine::EventSystem::current()->enabled);
    Tap({300, 700, 20, 20}); // on the panel, over the game's button
    Tap(ItemRect("StageReset")); // and on an entry
    // Still the one click from before the panel was opened, while the tap on the entry did count
    // as a stage clear.
    EXPECT_EQ(gameClicks, 1);
    EXPECT_EQ(stageClears, 1);

    // StageReset leaves for the boot scene, so the screen has to be entered again before Close can
    // be tried.
    ASSERT_TRUE(WaitForScene("BootScene"));
    ASSERT_TRUE(Enter("StageSelectScene"));
    OpenPanel();
    Tap(ItemRect("Close"));
    EXPECT_FALSE(menu->debugOpened);
    EXPECT_TRUE(Engine::EventSystem::current()->enabled);
    Step(); // the frame that still showed the panel
    Tap({300, 700, 20, 20});
    EXPECT_EQ(gameClicks, 2) << "closed, the game has its buttons back";
}

TEST_F(DebugMenuTest, FieldsTakeWholeNumbersAndAnythingElseClosesThePanelChangingNothing)
{
    ASSERT_TRUE(Enter("StageSelectScene"));
    // A marker: a refused entry must leave this 7 in place.
    PlayerPrefsEx::SetInt("CurrentPoint", 7);
    struct Case {
        const char* field;
        const char* text;
        bool accepted;
    };
    // The order matters. The refused cases come first because they expect the point value 7 and no
    // opened stage, which the two accepted cases at the end change. A refused entry stays in the
    // scene, so the next case only has to open the panel again.
    const std::vector<Case> cases{
        {"ポイント", "abc", false},
        {"ポイント", "12x", false},
        {"ポイント", "", false},
        {"ポイント", "99999999999", false}, // beyond an int
        {"forwardStage", "0", false},
        {"forwardStage", "131", false},
        {"forwardStage", "-5", false},
        {"forwardStage", "5.5", false},
        {"ポイント", "1200", true},
        {"forwardStage", " 50 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
        OpenPanel();
        Submit(c.field, c.text);
        EXPECT_FALSE(menu->debugOpened);
        if (!c.accepted) {
            EXPECT_EQ(world->activeSceneName(), "StageSelectScene");
            EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), 7);
            EXPECT_TRUE(openedStages.empty());
            continue;
        }
        // The screen comes again with what was entered.
        EXPECT_TRUE(Client::Framework::SceneManager::Instance().IsFading());
        ASSERT_TRUE(StepUntil([this] { return world->sceneLoadCount() > 1; }));
        ASSERT_TRUE(Enter("StageSelectScene"));
    }
    // Checked after the loop, so the later stage entry must not have disturbed the points. The
    // spaces around 50 were dropped.
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), 1200);
    EXPECT_EQ(openedStages, std::vector<int>{50});
}

TEST_F(DebugMenuTest, ParseIntegerTakesTheWholeTextOrNothing)
{
    // Spaces around the number and a sign are accepted; a space inside it, a sign alone or
    // trailing characters are not, so "0x10" does not become 0. 2147483647 is the largest int, and
    // one more gives no value instead of wrapping round. The last pair has no text at all, which
    // must also give no value.
    const std::vector<std::pair<std::optional<std::string>, std::optional<int>>> cases{{"42", 42}, {"-42", -42},
        {"+7", 7}, {"  8  ", 8}, {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"4 2", std::nullopt},
        {"0x10", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StageSelectSceneDebug::ParseInteger(text), value) << text.value_or("(never drawn)");
    }
}

TEST_F(DebugMenuTest, TutorialResetClearsTheReadCountsTheScriptEngineReads)
{
    ASSERT_TRUE(Enter("StageSelectScene"));
    for (const char* label : {"Opening", "StageSelectSceneStage20", "GameSceneStage6", "StageSelectSceneStage15"}) {
        PlayerPrefsEx::SetInt(std::string("ScriptEngineReadedLabel_") + label, 3);
    }
    // Has the same prefix but is not one of the game's labels, so a reset that wiped every key
    // with the prefix would be caught.
    PlayerPrefsEx::SetInt("ScriptEngineReadedLabel_Unlisted", 3);
    OpenPanel();
    Tap(ItemRect("チュートリReset"));
    ASSERT_TRUE(WaitForScene("BootScene"));
    for (const char* label : {"Opening", "StageSelectSceneStage20", "GameSceneStage6", "StageSelectSceneStage15"}) {
        EXPECT_EQ(PlayerPrefsEx::GetInt(std::string("ScriptEngineReadedLabel_") + label), 0) << label;
    }
    EXPECT_EQ(PlayerPrefsEx::GetInt("ScriptEngineReadedLabel_Unlisted"), 3) << "only the game's scenarios";
    EXPECT_FALSE(PlayerPrefsEx::HasKey("GameSceneStage6")) << "not the bare label, which nothing reads";
}

TEST_F(DebugMenuTest, SaveClearWipesTheSavedDataAndTheStartUpReadsTheTablesAgain)
{
    ASSERT_TRUE(Enter("StageSelectScene"));
    // The tables must be loaded beforehand, or finding the heap empty after the tap would prove
    // nothing.
    ASSERT_GT(Client::Framework::Dao::Heap::Instance().data.size(), 0u);
    // The counter is static and keeps its value between tests, so only its growth is compared.
    const int startsBefore = DebugTest::ProbeScene::starts;
    PlayerPrefsEx::SetInt("CurrentPoint", 300);
    PlayerPrefsEx::SetInt("ForwordStage", 12);
    OpenPanel();
    Tap(ItemRect("SaveClear"));
    EXPECT_FALSE(menu->debugOpened);
    EXPECT_FALSE(PlayerPrefsEx::HasKey("CurrentPoint"));
    // Read straight after the tap, before the boot scene has run and filled the heap again.
    EXPECT_EQ(Client::Framework::Dao::Heap::Instance().data.size(), 0u);
    ASSERT_TRUE(WaitForScene("BootScene"));
    // Reaching the scene is not enough, as start-up goes on for some frames after it; the tables
    // are checked once it reports that it is done.
    ASSERT_TRUE(StepUntil([] { return Client::Framework::Boot::Instance().isInitialized; }));
    EXPECT_GT(DebugTest::ProbeScene::starts, startsBefore);
    EXPECT_GT(Client::Framework::Dao::Heap::Instance().data.size(), 0u) << "the tables are back";
    EXPECT_EQ(PlayerPrefsEx::GetInt("MaterForceUpdated"), 1) << "and were refreshed from their source";
    EXPECT_FALSE(PlayerPrefsEx::HasKey("ForwordStage"));
}

TEST_F(DebugMenuTest, MasterReloadRefreshesTheTablesNowAndStageResetClearsTheRecords)
{
    ASSERT_TRUE(Enter("StageSelectScene"));
    // The flag must be 1 at the start, so that the 0 after the tap is known to be the work of the
    // entry.
    ASSERT_EQ(PlayerPrefsEx::GetInt("MaterForceUpdated"), 1);
    const int startsBefore = DebugTest::ProbeScene::starts;
    OpenPanel();
    Tap(ItemRect("MasterReload"));
    // The default of -1 tells a stored 0 from a missing key: the entry resets the flag and does
    // not delete it. Start-up then sets it to 1 again once the refresh has run.
    EXPECT_EQ(PlayerPrefsEx::GetInt("MaterForceUpdated", -1), 0);
    ASSERT_TRUE(WaitForScene("BootScene"));
    ASSERT_TRUE(StepUntil([] { return Client::Framework::Boot::Instance().isInitialized; }));
    EXPECT_GT(DebugTest::ProbeScene::starts, startsBefore);
    EXPECT_EQ(PlayerPrefsEx::GetInt("MaterForceUpdated"), 1) << "the forced refresh ran in this process";
    EXPECT_GT(Client::Framework::Dao::Heap::Instance().data.size(), 0u);
}

TEST_F(DebugMenuTest, AFailingEntryIsLoggedAndClosesThePanel)
{
    ASSERT_TRUE(Enter("StageSelectScene"));
    // Added before the panel is opened, so that it has a place in the layout when ItemRect looks
    // for it.
    menu->AddButton("Boom", {life, [] { throw std::runtime_error("the entry broke"); }});
    OpenPanel();
    Tap(ItemRect("Boom"));
    EXPECT_FALSE(menu->debugOpened);
    // The exception must not leave the menu's frame; it ends up as an error line with the entry's
    // name and the exception's text.
    EXPECT_TRUE(log->HasAt(Engine::Log::Level::Error, "Debug menu: \"Boom\" failed: the entry broke"));
    // Closing after a failure has to switch the event system on again, or the game would stay
    // without its buttons.
    EXPECT_TRUE(Engine::EventSystem::current()->enabled);
    Step();
    OpenPanel(); // still works
    Tap(ItemRect("Close"));
    EXPECT_FALSE(menu->debugOpened);
}

TEST_F(DebugMenuTest, TheDefaultMenuFlipsTheFpsFlag)
{
    ASSERT_TRUE(Enter("StageSelectScene"));
    // A second menu of the base class, next to the one of the scene, to see the entries it has
    // without a subclass.
    auto& plain = Engine::GameObject::Create("Plain").AddComponent<DebugMenuBase>();
    // Moves its corner button away from that of the scene's menu, so that a tap reaches just one
    // of them.
    plain.buttonOffset = {0.0f, 200.0f};
    // The entries are there only after the new component has had a frame to initialize.
    Step();
    ASSERT_TRUE(plain.initialized);
    std::vector<std::string> names;
    for (const auto& item : plain.debugItems) {
        names.push_back(item.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Common Menu", "Close", "FPS表示", ""}));
    EXPECT_TRUE(DebugMenuBase::SHOW_FPS());
    Tap(plain.CornerButtonRect());
    ASSERT_TRUE(plain.debugOpened);
    EXPECT_FALSE(menu->debugOpened);
    Step();
    for (const auto& item : plain.Layout()) {
        if (item.name == "FPS表示") {
            Tap(item.rect);
        }
    }
    // The flag is read through a static function, so it is shared by all menus and not kept per
    // panel.
    EXPECT_FALSE(DebugMenuBase::SHOW_FPS());
    EXPECT_FALSE(plain.debugOpened);
}

TEST_F(DebugMenuTest, AReleaseBuildDrawsNothingAndTakesNoTap)
{
    // Has to come before the scene is entered, because the menu looks at the flag when it starts.
    Engine::Log::SetDevelopmentBuild(false);
    ASSERT_TRUE(Enter("StageSelectScene"));
    // Several frames, so that a menu that was merely late to initialize would be noticed.
    Step(3);
    EXPECT_FALSE(menu->initialized);
    EXPECT_FALSE(menu->enabled);
    EXPECT_EQ(Engine::DebugUi::Find(), nullptr) << "no debug interface at all";
    Tap(menu->CornerButtonRect());
    EXPECT_FALSE(menu->debugOpened);
    EXPECT_EQ(gameClicks, 1) << "the corner is the game's";
    Engine::Log::SetDevelopmentBuild(true);
}

TEST_F(DebugMenuTest, TheStatisticsLineShowsMemoryAndFramesASecond)
{
    ASSERT_TRUE(Enter("StageSelectScene"));
    // Enough frames for a rate to be measured; at 60 a second, 40 frames are two thirds of a
    // second.
    Step(40);
    const std::string& line = menu->statisticsText();
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(line.rfind("Mem: ", 0), 0u) << line;
    // The amount of memory differs from run to run and is only required to be above zero. The rate
    // is compared with exactly 60, so it has to follow the stepped frame time and not the speed of
    // the machine.
    EXPECT_NE(line.find("MB\nFPS: 60.0 fps"), std::string::npos) << line;
    EXPECT_GT(menu->allocMem, 0u);
    EXPECT_FLOAT_EQ(menu->fps, 60.0f);
}

} // namespace
