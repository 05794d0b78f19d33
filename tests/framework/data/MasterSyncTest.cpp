/*
 * Runs the table start-up against files it writes itself: the root table is loaded, the tables it
 * lists are synced into a cache, and LoadAll reads them from there. A table is copied when its
 * cache file is missing, when the root lists a raised version, or when the stored
 * MaterForceUpdated value is 0. Restart stands for a new launch: cache and preferences remain,
 * while log and loaded tables start afresh. Callbacks capture locals by reference, so a test must
 * wait for the answer before leaving their scope.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FruitTables.h"
#include "MasterTestSupport.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/prefs/SerializedString.h"
#include "framework/data/Heap.h"
#include "framework/data/MasterManager.h"
#include "framework/data/ResoucesDaoLoader.h"
#include "framework/data/RootMaster.h"

namespace {

using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Core::SerializedString;
using Client::Framework::Dao::Heap;
using Client::Framework::Dao::MasterManager;
using Client::Framework::Dao::ResoucesDaoLoader;
using Client::Framework::Dao::Master::RootMaster;
using Tests::Master::FruitMaster;
using Tests::Master::ShelfMaster;

// Two fruit tables behind a root table, packaged in a private resource
// folder; the cache goes into the temporary data folder.
class MasterSyncTest : public MasterTest::MasterWorld {
protected:
    // The private resource folder has to be chosen before the writes, since tests change and
    // delete these files.
    void SetUp() override
    {
        MasterWorld::SetUp();
        Tests::Master::RegisterFruitTables();
        UsePrivateResources();
        WriteRoot(1, 1);
        WriteResource("Texts/Master/FruitMaster.json", R"([{"id":1,"name":"apple","price":100}])");
        WriteResource("Texts/Master/ShelfMaster.json", R"([{"id":1,"name":"top"},{"id":2,"name":"bottom"}])");
    }

    // Writes the root table anew with the given versions; WriteRoot(1, 2) keeps FruitMaster at 1
    // and raises ShelfMaster to 2, which makes the next sync copy the shelf table.
    void WriteRoot(int fruitVersion, int shelfVersion)
    {
        WriteResource("Texts/Master/RootMaster.json",
            R"([{"id":1,"masterName":"FruitMaster","version":)" + std::to_string(fruitVersion)
                + R"(},{"id":2,"masterName":"ShelfMaster","version":)" + std::to_string(shelfVersion) + "}]");
    }

    BootResult BootFruit()
    {
        // Set on each boot, so a boot after Restart does not depend on the earlier value having
        // survived.
        MasterManager::Instance().gameMasterNamespace = Tests::Master::Namespace;
        return Boot();
    }

    // Cached files carry the bare table name, without the .json of the packaged ones.
    std::filesystem::path CacheFile(const std::string& name) const { return dataRoot / "Master" / name; }
};

TEST_F(MasterSyncTest, FirstBootCopiesEveryTableAndTheNextSkipsThem)
{
    const BootResult first = BootFruit();
    EXPECT_TRUE(first.rootLoaded);
    EXPECT_TRUE(first.synced);
    for (const char* name : {"RootMaster", "FruitMaster", "ShelfMaster"}) {
        ASSERT_TRUE(std::filesystem::exists(CacheFile(name))) << name;
    }
    // The cache holds the packaged JSON as a serialised string.
    EXPECT_EQ(SerializedString::Decode(ReadFile(CacheFile("FruitMaster"))), R"([{"id":1,"name":"apple","price":100}])");
    EXPECT_EQ(PlayerPrefsEx::GetInt("FruitMasterVersion"), 1);
    EXPECT_EQ(PlayerPrefsEx::GetInt("ShelfMasterVersion"), 1);
    // Becomes 1 after a sync in which every copy succeeded; a failed copy leaves it at 0.
    EXPECT_EQ(PlayerPrefsEx::GetInt("MaterForceUpdated"), 1);
    // With no version stored yet, the local version reads as 0.
    EXPECT_TRUE(log->Has("Sync Master: FruitMaster / ver:1 / Exist:False / local ver:0"));
    EXPECT_TRUE(log->Has("Load Master from Server:FruitMaster / result:True"));
    EXPECT_TRUE(MasterManager::Instance().Loaded());
    ASSERT_NE(MasterManager::Get<FruitMaster>(), nullptr);
    EXPECT_EQ(MasterManager::Get<FruitMaster>()->GetRecord("1")->name, "apple");
    EXPECT_EQ(MasterManager::Get<ShelfMaster>()->Count(), 2u);

    Restart();
    // Taken before the second boot, so that an unwanted rewrite of the file would show as a newer
    // time.
    const auto stamp = std::filesystem::last_write_time(CacheFile("FruitMaster"));
    EXPECT_TRUE(BootFruit().synced);
    EXPECT_TRUE(log->Has("Sync Master: FruitMaster / ver:1 / Exist:True / local ver:1"));
    EXPECT_TRUE(log->Has("Skip Save Master:FruitMaster"));
    EXPECT_TRUE(log->Has("Skip Save Master:ShelfMaster"));
    // The first boot logged this very line, so the check relies on the log being empty after
    // Restart.
    EXPECT_FALSE(log->Has("Load Master from Server:FruitMaster / result:True"));
    EXPECT_EQ(std::filesystem::last_write_time(CacheFile("FruitMaster")), stamp);
    EXPECT_NE(MasterManager::Get<FruitMaster>(), nullptr);
}

TEST_F(MasterSyncTest, RaisingOneVersionRecopiesOnlyThatTable)
{
    BootFruit();
    Restart();
    WriteRoot(1, 2);
    WriteResource("Texts/Master/ShelfMaster.json", R"([{"id":1,"name":"middle"}])");
    // The packaged content changes but its version does not, so the cached "apple" has to survive.
    WriteResource("Texts/Master/FruitMaster.json", R"([{"id":1,"name":"changed but not raised"}])");

    EXPECT_TRUE(BootFruit().synced);
    EXPECT_TRUE(log->Has("Skip Save Master:FruitMaster"));
    EXPECT_TRUE(log->Has("Load Master from Server:ShelfMaster / result:True"));
    EXPECT_EQ(PlayerPrefsEx::GetInt("ShelfMasterVersion"), 2);
    EXPECT_EQ(MasterManager::Get<ShelfMaster>()->GetRecord("1")->name, "middle");
    EXPECT_EQ(MasterManager::Get<FruitMaster>()->GetRecord("1")->name, "apple");
}

TEST_F(MasterSyncTest, ForcedSyncCopiesEvenCurrentTables)
{
    BootFruit();
    Restart();
    // Files and versions are all current at this point; the 0 alone makes the sync copy both
    // tables again.
    PlayerPrefsEx::SetInt("MaterForceUpdated", 0);
    EXPECT_TRUE(BootFruit().synced);
    EXPECT_FALSE(log->Has("Skip Save Master:FruitMaster"));
    EXPECT_TRUE(log->Has("Load Master from Server:FruitMaster / result:True"));
    EXPECT_TRUE(log->Has("Load Master from Server:ShelfMaster / result:True"));
}

TEST_F(MasterSyncTest, CopiesStartOnePerFrame)
{
    MasterManager& manager = MasterManager::Instance();
    manager.gameMasterNamespace = Tests::Master::Namespace;
    manager.Initialize();
    bool rooted = false;
    // The sync works from the list in the root table, so that has to be loaded first.
    manager.LoadRootMaster(Engine::Unowned([&](bool ok) { rooted = ok; }));
    ASSERT_TRUE(StepUntil([&] { return rooted; }));
    const int startFrame = world->clock().frameCount;
    std::vector<int> syncFrames;
    const int listener = Engine::Log::AddListener([&](Engine::Log::Level, const std::string& text) {
        if (text.rfind("Sync Master: ", 0) == 0) {
            // Notes the frame in which a table's sync line is logged. It is counted from
            // startFrame, but the check below uses only the difference between two entries.
            syncFrames.push_back(world->clock().frameCount - startFrame);
        }
    });
    bool synced = false;
    manager.SyncServer(Engine::Unowned([&](bool ok) { synced = ok; }), true);
    ASSERT_TRUE(StepUntil([&] { return synced; }));
    // The listener refers to syncFrames and startFrame, so it has to go before they do.
    Engine::Log::RemoveListener(listener);
    ASSERT_EQ(syncFrames.size(), 2u);
    EXPECT_EQ(syncFrames[1], syncFrames[0] + 1);
}

TEST_F(MasterSyncTest, TablesAreAbsentUntilLoadAllAndAMissingCacheIsSkipped)
{
    MasterManager& manager = MasterManager::Instance();
    manager.gameMasterNamespace = Tests::Master::Namespace;
    EXPECT_EQ(MasterManager::Get<RootMaster>(), nullptr);
    manager.Initialize();
    bool rooted = false;
    manager.LoadRootMaster(Engine::Unowned([&](bool ok) { rooted = ok; }));
    ASSERT_TRUE(StepUntil([&] { return rooted; }));
    ASSERT_NE(MasterManager::Get<RootMaster>(), nullptr);
    EXPECT_EQ(manager.masterList.size(), 2u);
    // Loading the root fills masterList with the names of the tables, not with the tables
    // themselves.
    EXPECT_EQ(MasterManager::Get<FruitMaster>(), nullptr);
    EXPECT_FALSE(manager.Loaded());

    // No sync: nothing but the root table is cached, so both tables are
    // skipped with the warning and the start-up still finishes.
    bool loaded = false;
    manager.LoadAll(Engine::Unowned([&] { loaded = true; }));
    // No frame is stepped between the call and this check: with nothing cached, LoadAll answers
    // before it returns.
    EXPECT_TRUE(loaded);
    // Loaded tells that LoadAll has finished, not that the tables are there; Get still returns
    // null for a skipped one.
    EXPECT_TRUE(manager.Loaded());
    EXPECT_EQ(MasterManager::Get<FruitMaster>(), nullptr);
    EXPECT_TRUE(log->HasAt(
        Engine::Log::Level::Warning, "Master[" + (dataRoot / "Master" / "FruitMaster").string() + "]がありません"));
}

TEST_F(MasterSyncTest, AMissingPackagedTableFailsItsCopyAndTheSyncReportsIt)
{
    // The root table still lists ShelfMaster, so the sync tries to copy it and fails.
    std::filesystem::remove(resourceRoot / "Texts/Master/ShelfMaster.json");
    const BootResult result = BootFruit();
    EXPECT_TRUE(result.rootLoaded);
    EXPECT_FALSE(result.synced);
    EXPECT_TRUE(log->HasAt(Engine::Log::Level::Warning, "Master[ShelfMaster.json]がありません"));
    EXPECT_TRUE(log->Has("Load Master from Server:ShelfMaster / result:False"));
    // No version is stored for a failed copy, so the table does not pass for current on the next
    // start.
    EXPECT_FALSE(PlayerPrefsEx::HasKey("ShelfMasterVersion"));
    // The value left at 0 makes the next sync a forced one, which copies the fruit table again
    // too.
    EXPECT_EQ(PlayerPrefsEx::GetInt("MaterForceUpdated"), 0);
    // The start-up goes on with the tables it has.
    EXPECT_NE(MasterManager::Get<FruitMaster>(), nullptr);
    EXPECT_EQ(MasterManager::Get<ShelfMaster>(), nullptr);
}

TEST_F(MasterSyncTest, WithoutARootTableTheStartUpGoesOnWithoutTables)
{
    std::filesystem::remove(resourceRoot / "Texts/Master/RootMaster.json");
    const BootResult result = BootFruit();
    EXPECT_FALSE(result.rootLoaded);
    EXPECT_TRUE(MasterManager::Instance().masterList.empty());

    Restart();
    // A root file that cannot be parsed ends like a missing one: the root is not loaded, and the
    // log says that it could not be registered.
    WriteResource("Texts/Master/RootMaster.json", "not json at all");
    EXPECT_FALSE(BootFruit().rootLoaded);
    EXPECT_TRUE(log->Has("RootMaster could not be registered"));
}

// The damage is noticed when the table is read, not during the sync, so recovery takes two starts:
// the first drops the file and the second copies it again.
TEST_F(MasterSyncTest, ADamagedCacheCopyReadsAsMissingAndIsCopiedAgain)
{
    BootFruit();
    Restart();
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the boot reads it.
        std::ofstream(CacheFile("FruitMaster"), std::ios::binary | std::ios::trunc) << "%%% not base64 %%%";
    }
    // The sync still succeeds, because the file exists and its version is current; it does not
    // look at the content.
    EXPECT_TRUE(BootFruit().synced);
    EXPECT_EQ(MasterManager::Get<FruitMaster>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(CacheFile("FruitMaster")));

    Restart();
    EXPECT_TRUE(BootFruit().synced);
    // The stored version is still 1 and matches the root, so it is the missing file that causes
    // the copy.
    EXPECT_TRUE(log->Has("Sync Master: FruitMaster / ver:1 / Exist:False / local ver:1"));
    ASSERT_NE(MasterManager::Get<FruitMaster>(), nullptr);
}

TEST_F(MasterSyncTest, NamesThatAreNotPlainIdentifiersNeverBecomePaths)
{
    ResoucesDaoLoader loader;
    loader.Initialize();
    // A file the refused names would reach if they were used as paths.
    WriteResource("Texts/secret.json", R"([{"id":1}])");
    // Used as a path from Texts/Master, "../secret" would reach the file just written. The string
    // of 12 characters keeps its embedded zero thanks to the explicit length, and the 65 letters
    // are refused for their length alone.
    const std::vector<std::string> names = {"../secret", "..", "a/b", "a\\b", "", "Fruit Master", "x?y=1",
        "/etc/passwd", "1Fruit", std::string("Fruit\0Master", 12), std::string(65, 'a')};
    for (const std::string& name : names) {
        bool answered = false;
        // Starts as true, so the false expected below has to come from the callback.
        bool saved = true;
        loader.SaveMaster(name, Engine::Unowned([&](bool ok) {
            answered = true;
            saved = ok;
        }));
        StepUntil([&] { return answered; }, 10);
        EXPECT_TRUE(answered) << name;
        EXPECT_FALSE(saved) << name;
        EXPECT_FALSE(loader.ExistFile(name)) << name;
        EXPECT_EQ(loader.GetFilePath(name), "") << name;
        // The start value shows whether the callback ran: a refused name must still answer, with
        // an empty text, before LoadJson returns.
        std::string json = "unset";
        loader.LoadJson(name, Engine::Unowned([&](const std::string& text) { json = text; }));
        EXPECT_EQ(json, "") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dataRoot / "secret"));
    EXPECT_FALSE(std::filesystem::exists(dataRoot / "Master" / ".." / "secret"));
    EXPECT_TRUE(log->Has("Master name refused: [../secret]"));
    // The zero character is logged as a question mark.
    EXPECT_TRUE(log->Has("Master name refused: [Fruit?Master]"));

    // A root table listing such a name cannot reach outside the cache either.
    Restart();
    // From the cache folder Master, two steps up lead to the parent of dataRoot, which is where
    // the last check looks for the file.
    WriteResource("Texts/Master/RootMaster.json", R"([{"id":1,"masterName":"../../secret","version":1}])");
    const BootResult result = BootFruit();
    EXPECT_TRUE(result.rootLoaded);
    // The root table itself is valid and loads; the refused entry makes the sync report a failure.
    EXPECT_FALSE(result.synced);
    EXPECT_FALSE(std::filesystem::exists(dataRoot.parent_path() / "secret"));
}

} // namespace
