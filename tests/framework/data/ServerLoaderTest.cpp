/*
 * Runs the master-data start-up against a local server and checks which tables end up loaded and
 * what stays on disk and in the preferences. The fixture writes the same two tables into a private
 * resource folder and into the folder being served, and the tests choose between them through the
 * loader mode and the server address. Both settings and the table namespace are put in place
 * before the start-up begins. From there MasterWorld steps frames while the root table, the sync
 * and the final load follow one another.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FruitTables.h"
#include "MasterTestSupport.h"
#include "devserver/DevServer.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/MasterManager.h"
#include "framework/data/ResoucesDaoLoader.h"
#include "framework/data/ServerDaoLoader.h"

namespace {

using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Dao::MasterManager;
using Client::Framework::Dao::ResoucesDaoLoader;
using Client::Framework::Dao::ServerDaoLoader;
using Tests::Master::FruitMaster;
using Tests::Master::ShelfMaster;

// The packaged tables say "packaged"; the server's say "served", so every
// test can tell where a table came from.
class ServerLoaderTest : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        Tests::Master::RegisterFruitTables();
        // Has to come before the first WriteResource, which writes below the current resource
        // root; until this call that is the packaged folder, whose files would be overwritten.
        UsePrivateResources();
        // Both sides get the same root table with version 1, so the text in a record is what tells
        // them apart, not a version number.
        const std::string root
            = R"([{"id":1,"masterName":"FruitMaster","version":1},{"id":2,"masterName":"ShelfMaster","version":1}])";
        WriteResource("Texts/Master/RootMaster.json", root);
        WriteResource("Texts/Master/FruitMaster.json", R"([{"id":1,"name":"packaged"}])");
        WriteResource("Texts/Master/ShelfMaster.json", R"([{"id":1,"name":"packaged"}])");
        served = data.path() / "served";
        std::filesystem::create_directories(served);
        WriteServed("RootMaster", root);
        WriteServed("FruitMaster", R"([{"id":1,"name":"served"}])");
        WriteServed("ShelfMaster", R"([{"id":1,"name":"served"}])");
    }

    void WriteServed(const std::string& name, const std::string& text)
    {
        // The temporary stream is destroyed at the end of the statement, so the text is flushed
        // and the file closed before the caller goes on.
        std::ofstream(served / (name + ".json"), std::ios::binary | std::ios::trunc) << text;
    }

    // Points MasterURL at the new server, so the latest call decides where later requests go. The
    // caller owns the server and must hold on to it for as long as answers are wanted.
    std::unique_ptr<Tools::DevServer> StartServer(Tools::DevServer::Options options = {})
    {
        options.dataDir = served;
        auto server = std::make_unique<Tools::DevServer>(std::move(options));
        EXPECT_GT(server->Start(), 0);
        Engine::Settings::Set("MasterURL", server->baseUrl());
        return server;
    }

    BootResult BootIn(const char* mode)
    {
        Engine::Settings::Set("MasterLoaderType", mode);
        // The root table lists short names such as FruitMaster; the namespace completes them to
        // the test classes, so it must be known before Boot starts loading.
        MasterManager::Instance().gameMasterNamespace = Tests::Master::Namespace;
        return Boot();
    }

    static std::string FruitName()
    {
        const FruitMaster* table = MasterManager::Get<FruitMaster>();
        return table && table->GetRecord("1") ? table->GetRecord("1")->name : "<none>";
    }

    std::filesystem::path served;
};

TEST_F(ServerLoaderTest, AutoWithTheServerUpDownloadsTheTables)
{
    auto server = StartServer();
    const BootResult result = BootIn("Auto");
    EXPECT_TRUE(result.rootLoaded);
    EXPECT_TRUE(result.synced);
    EXPECT_NE(dynamic_cast<ServerDaoLoader*>(MasterManager::Instance().daoLoader.get()), nullptr);
    EXPECT_EQ(FruitName(), "served");
    // The server's body is cached unchanged, as NAME.json.
    EXPECT_EQ(ReadFile(dataRoot / "Master" / "FruitMaster.json"), R"([{"id":1,"name":"served"}])");
    EXPECT_TRUE(log->Has("Load Master url => " + server->baseUrl() + "dao/quell/get_master.php?master=FruitMaster"));
    EXPECT_TRUE(log->Has("Load Master url => " + server->baseUrl() + "dao/quell/get_rootmaster.php?master=RootMaster"));
    // The version from the root table is stored per table, under the table's name followed by
    // "Version".
    EXPECT_EQ(PlayerPrefsEx::GetInt("ShelfMasterVersion"), 1);
}

TEST_F(ServerLoaderTest, AutoWithTheServerDownFallsBackToThePackagedTables)
{
    int port = 0;
    {
        // A port that was free a moment ago: nothing listens there now.
        auto server = StartServer();
        port = server->port();
    }
    // The address needs its closing slash, because request paths such as "dao/quell/..." are
    // appended to it directly.
    Engine::Settings::Set("MasterURL", "http://127.0.0.1:" + std::to_string(port) + "/");
    const BootResult result = BootIn("Auto");
    EXPECT_TRUE(result.rootLoaded);
    // With the packaged loader chosen, the sync still reports success although no server answered.
    // Its copy on disk is named without the .json ending that a downloaded table gets.
    EXPECT_TRUE(result.synced);
    EXPECT_NE(dynamic_cast<ResoucesDaoLoader*>(MasterManager::Instance().daoLoader.get()), nullptr);
    EXPECT_EQ(FruitName(), "packaged");
    EXPECT_TRUE(std::filesystem::exists(dataRoot / "Master" / "FruitMaster"));
}

TEST_F(ServerLoaderTest, ServerModeWithoutAServerHasNoTables)
{
    Engine::Settings::Set("MasterURL", "");
    // Server mode does not fall back to the packaged tables, although they lie in the resource
    // folder. Boot stops at the failed root table, before any sync or load.
    const BootResult result = BootIn("Server");
    EXPECT_FALSE(result.rootLoaded);
    EXPECT_EQ(FruitName(), "<none>");
}

TEST_F(ServerLoaderTest, ASyncThatCannotCompleteReportsFailureAndKeepsTheOldCopies)
{
    {
        // This good run leaves the "served" copies on disk that each failing sync below must
        // preserve. The server goes away at the end of the block.
        auto server = StartServer();
        EXPECT_TRUE(BootIn("Server").synced);
    }
    struct Case {
        const char* what;
        Tools::DevServer::Options options;
    };
    Tools::DevServer::Options drop;
    drop.drop = true;
    Tools::DevServer::Options garbage;
    garbage.garbage = true;
    // Answers after the client's 5-second time-out.
    Tools::DevServer::Options slow;
    slow.delayMs = 6000;
    for (const Case& c : {Case{"dropped", drop}, Case{"garbage", garbage}, Case{"too slow", slow}}) {
        // Drops the loaded tables but keeps the data folder. With "newer" now on offer, the name
        // read at the end shows whether the old copy survived.
        Restart();
        WriteServed("FruitMaster", R"([{"id":1,"name":"newer"}])");
        PlayerPrefsEx::SetInt("MaterForceUpdated", 0);
        // The root table must still arrive, or there is nothing to sync.
        auto good = StartServer();
        MasterManager::Instance().gameMasterNamespace = Tests::Master::Namespace;
        Engine::Settings::Set("MasterLoaderType", "Server");
        MasterManager& manager = MasterManager::Instance();
        manager.Initialize();
        bool rooted = false;
        manager.LoadRootMaster(Engine::Unowned([&](bool ok) { rooted = ok; }));
        ASSERT_TRUE(StepUntil([&] { return rooted; })) << c.what;

        // MasterURL now names the failing server, while the root table has already come from the
        // good one.
        auto bad = StartServer(c.options);
        int answers = 0;
        // Starts as true, so the false expected below can come from nowhere but the callback.
        bool synced = true;
        manager.SyncServer(Engine::Unowned([&](bool ok) {
            ++answers;
            synced = ok;
        }),
            true);
        // 60 * 40 is 2400 frames of 1/60 second, or 40 seconds of game time, well past the
        // 5-second time-out.
        EXPECT_TRUE(StepUntil([&] { return answers > 0; }, 60 * 40)) << c.what;
        EXPECT_EQ(answers, 1) << c.what;
        EXPECT_FALSE(synced) << c.what;
        EXPECT_TRUE(log->Has("Load Master from Server:FruitMaster / result:False")) << c.what;
        bool loaded = false;
        manager.LoadAll(Engine::Unowned([&] { loaded = true; }));
        // Checked without stepping a frame: LoadAll must call back before it returns here.
        EXPECT_TRUE(loaded);
        EXPECT_EQ(FruitName(), "served") << c.what;
        bad.reset();
        good.reset();
    }
}

} // namespace
