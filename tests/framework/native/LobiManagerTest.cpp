/*
 * Drives the player-name dialog of LobiManager without showing one. The fixture installs an opener
 * that keeps the title, the default text and the answer callback, and a test then calls that
 * callback as the player would. The suggested name comes from PlayerPrefsEx, so SetUp opens a
 * fresh preference database in a temporary folder. The opener is a static hook and the manager is
 * reached through Instance(), so TearDown undoes the shared state between tests.
 */
#include "framework/native/LobiManager.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecurePrefs.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using Client::Framework::LobiManager;
using Client::Framework::Core::PlayerPrefsEx;

namespace {

class LobiManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Settings::SetAll(nlohmann::json::object());
        ASSERT_TRUE(Engine::DataFolder::SetRoot(folder.path()));
        ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path() / "prefs.db"));
        // Stands in for the scene's dialog manager: keeps the request so the
        // test can answer it as the player would.
        LobiManager::SetInputDialogOpener([this](const std::string& title, const std::string& defaultText,
                                              std::function<void(int, const std::string&)> onClicked) {
            askedTitle = title;
            askedDefault = defaultText;
            answer = std::move(onClicked);
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        LobiManager::SetInputDialogOpener(nullptr);
        // Closed while the folder that holds prefs.db still exists; the folder member is destroyed
        // after TearDown.
        Engine::PlayerPrefs::Close();
        Engine::SecurePrefs::ClearKeys();
        PlayerPrefsEx::ResetForTests();
    }

    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    Engine::World world;
    std::string askedTitle;
    std::string askedDefault;
    // Empty until a dialog is requested. The tests pass 1 to decide on the text and 0 to cancel.
    std::function<void(int, const std::string&)> answer;
};

TEST_F(LobiManagerTest, TheNameDialogStartsFromTheStoredNameAndKeepsTheDecidedOne)
{
    PlayerPrefsEx::SetString("LobiUserName", "Hana");
    LobiManager::Instance().ShowInputDialog();
    EXPECT_EQ(askedTitle, "プレイヤー名を入力してください（後からメニュー画面から変更ができます）");
    EXPECT_EQ(askedDefault, "Hana");
    ASSERT_TRUE(answer);
    answer(1, "Taro");
    EXPECT_EQ(LobiManager::Instance().tempName, "Taro");
    EXPECT_TRUE(log.Has("SetName:Taro"));
}

TEST_F(LobiManagerTest, CancellingClearsTheNameListener)
{
    int updated = 0;
    LobiManager::Instance().onUpdatedName = Engine::Unowned([&] { updated += 1; });
    LobiManager::Instance().ShowInputDialog();
    answer(0, "");
    // Called by hand after the cancel: the call has to stay harmless, and a listener that had
    // survived would raise the count to 1.
    LobiManager::Instance().onUpdatedName();
    EXPECT_EQ(updated, 0);
    EXPECT_TRUE(LobiManager::Instance().tempName.empty());
    EXPECT_FALSE(LobiManager::Instance().IsReady());
}

TEST_F(LobiManagerTest, WithoutADialogManagerTheRequestIsLogged)
{
    // Takes away the opener that SetUp installed, so the request can only end in the warning.
    LobiManager::SetInputDialogOpener(nullptr);
    LobiManager::Instance().ShowInputDialog();
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Warning,
        "LobiManager.ShowInputDialog: no dialog manager in this scene to ask for the name"));
}

} // namespace
