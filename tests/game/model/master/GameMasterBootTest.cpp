/*
 * Boots the packaged tables through MasterManager and checks what is left on disk, in the
 * preferences, in the Heap and in the log. SetUp registers the game's table types before a test
 * calls Boot; Restart followed by a second Boot then shows what is copied again. A table whose
 * stored version equals the one in RootMaster is skipped, and a raised version makes it load
 * again. The log prefixes are part of what is tested, so changing those messages breaks the
 * counts.
 */
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/Heap.h"
#include "framework/data/LocalizationMaster.h"
#include "framework/data/MasterManager.h"
#include "framework/data/RootMaster.h"
#include "game/model/master/ItemMaster.h"
#include "game/model/master/MasterCatalog.h"
#include "game/model/master/ScriptCommandMaster.h"
#include "tests/framework/data/MasterTestSupport.h"

namespace {

using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Dao::Heap;
using Client::Framework::Dao::MasterManager;
using Client::Game::Model::Master::ItemMaster;
using Client::Game::Model::Master::MasterCatalog;

// The packaged tables of the game, booted the way the start-up does it.
class GameMasterBootTest : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and the catalog then registers its tables on top of
        // it.
        MasterWorld::SetUp();
        MasterCatalog::RegisterAll();
    }

    // Reads the list MasterManager currently holds, so it is called after Boot has loaded the root
    // table.
    std::vector<std::string> ListedNames() const
    {
        std::vector<std::string> names;
        for (const auto& master : MasterManager::Instance().masterList) {
            names.push_back(master.masterName);
        }
        return names;
    }

    // Counts captured log lines that begin with the prefix. rfind with position 0 can match only
    // at the start of the line, so a prefix found further along is not counted.
    int CountPrefix(const std::string& prefix) const
    {
        return static_cast<int>(std::count_if(
            log->lines.begin(), log->lines.end(), [&](const auto& line) { return line.second.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(GameMasterBootTest, EveryPackagedTableIsCopiedBuiltAndRegistered)
{
    const BootResult result = Boot();
    // Stops here if the root table did not load, since the later checks all depend on its list.
    ASSERT_TRUE(result.rootLoaded);
    EXPECT_TRUE(result.synced);
    const std::vector<std::string> names = ListedNames();
    ASSERT_FALSE(names.empty());
    // Goes from the catalog to the root list: a table type registered in code but absent from
    // RootMaster would not be loaded at boot.
    for (const std::string& name : MasterCatalog::TableNames()) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is not listed by RootMaster";
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "LocalizationMaster"), names.end());
    for (const auto& master : MasterManager::Instance().masterList) {
        EXPECT_TRUE(std::filesystem::exists(dataRoot / "Master" / master.masterName)) << master.masterName;
        // The version copied to the preferences is what a later boot compares with the root table,
        // so it must equal the listed one.
        EXPECT_EQ(PlayerPrefsEx::GetInt(master.masterName + "Version"), master.version) << master.masterName;
        EXPECT_TRUE(Heap::Instance().HasKey(master.masterName)) << master.masterName;
        EXPECT_GT(Heap::Instance().Get(master.masterName)->Count(), 0u) << master.masterName;
    }
    EXPECT_EQ(PlayerPrefsEx::GetInt("MaterForceUpdated"), 1);
    EXPECT_EQ(CountPrefix("CreateHeap failed:"), 0);
    // Looks at the level instead of the text, so an assertion logged by any part of the boot fails
    // the test.
    EXPECT_EQ(std::count_if(log->lines.begin(), log->lines.end(),
                  [](const auto& line) { return line.first == Engine::Log::Level::Assert; }),
        0);
    ASSERT_NE(MasterManager::Get<ItemMaster>(), nullptr);
    EXPECT_NE(MasterManager::Get<ItemMaster>()->Get(10), nullptr);

    Restart();
    EXPECT_TRUE(Boot().synced);
    EXPECT_EQ(CountPrefix("Skip Save Master:"), static_cast<int>(names.size()));
    EXPECT_EQ(CountPrefix("Load Master from Server:"), 0);
    // The count above shows that the number of skips is right; this loop shows that they belong to
    // the listed tables.
    for (const std::string& name : names) {
        EXPECT_TRUE(log->Has("Skip Save Master:" + name)) << name;
    }
}

TEST_F(GameMasterBootTest, ARaisedVersionInTheRootTableRecopiesOnlyThatTable)
{
    // The packaged tables, with the item table's version raised by an update.
    const auto packaged = std::filesystem::path(CUBERUN_RESOURCE_DIR) / "Texts" / "Master";
    // Works on a copy of the tables, because the test rewrites RootMaster.json and must leave the
    // packaged file as it is.
    UsePrivateResources();
    for (const auto& entry : std::filesystem::directory_iterator(packaged)) {
        std::filesystem::copy_file(entry.path(), resourceRoot / "Texts" / "Master" / entry.path().filename());
    }
    // This first boot stores the current version of every table. Without it the second boot would
    // find nothing stored and load them all, not just the raised one.
    Boot();
    Restart();
    const std::string root = ReadFile(resourceRoot / "Texts/Master/RootMaster.json");
    // Matches the exact key order and spacing of the JSON text. If the file is formatted
    // differently, the ASSERT below stops the test before match[1] is used.
    const std::regex itemVersion(R"("masterName": "ItemMaster", "version": (\d+))");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(root, match, itemVersion));
    // The new version is derived from the packaged one, for example 3 becomes 4, so the test keeps
    // working when the table's real version changes.
    const int raised = std::stoi(match[1]) + 1;
    WriteResource("Texts/Master/RootMaster.json",
        std::regex_replace(root, itemVersion, R"("masterName": "ItemMaster", "version": )" + std::to_string(raised)));

    EXPECT_TRUE(Boot().synced);
    EXPECT_EQ(CountPrefix("Load Master from Server:"), 1);
    EXPECT_TRUE(log->Has("Load Master from Server:ItemMaster / result:True"));
    EXPECT_EQ(PlayerPrefsEx::GetInt("ItemMasterVersion"), raised);
    // Each listed table except the raised one must be skipped: with 20 tables, 19 skips and one
    // load.
    EXPECT_EQ(CountPrefix("Skip Save Master:"), static_cast<int>(ListedNames().size()) - 1);
}

TEST_F(GameMasterBootTest, GameTablesAreAbsentBeforeTheyAreLoaded)
{
    // Registering the types in SetUp does not load them; until Boot runs, Get returns null and
    // callers have to expect that.
    EXPECT_EQ(MasterManager::Get<ItemMaster>(), nullptr);
    EXPECT_EQ(MasterManager::Get<Client::Game::Model::Master::ScriptCommandMaster>(), nullptr);
    EXPECT_EQ(MasterManager::Get<Client::Framework::Localizations::LocalizationMaster>(), nullptr);
    EXPECT_EQ(MasterManager::Get<Client::Framework::Dao::Master::RootMaster>(), nullptr);
}

} // namespace
