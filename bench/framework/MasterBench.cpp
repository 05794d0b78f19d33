/*
 * Times the master-data start-up on a first and a later boot, the table build alone, a bare JSON
 * parse as its baseline, and text lookups once the tables are in. BenchProcess points the engine's
 * process-wide state at a temporary folder, so it is created before any world or manager is used.
 * Loading reports through callbacks, so the code steps a world until a callback sets a flag.
 * Tables live in the shared Heap, which is reset or emptied wherever a run must build them again.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecurePrefs.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/Heap.h"
#include "framework/data/LocalizeManager.h"
#include "framework/data/MasterManager.h"
#include "game/model/master/MasterCatalog.h"

namespace {

using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Dao::Heap;
using Client::Framework::Dao::MasterManager;
using Client::Framework::Localizations::LocalizeManager;

/// A private data folder with its preference file, the packaged resources
/// and quiet release-build logging.
class BenchProcess final {
public:
    BenchProcess()
    {
        // mkdtemp replaces the XXXXXX in place, so pattern holds the real path afterwards. The
        // data root and the preference file both derive from folder, so this comes first.
        std::string pattern = (std::filesystem::temp_directory_path() / "cuberun-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
        Engine::Log::SetQuiet(true);
        Engine::Log::SetDevelopmentBuild(false);
        Engine::Settings::SetAll(nlohmann::json::object());
        Engine::Resources::SetRoot(CUBERUN_RESOURCE_DIR);
        Engine::DataFolder::SetRoot(folder);
        Engine::PlayerPrefs::Open(folder / "prefs.db");
        Engine::SecurePrefs::SetKeys({"Ab3dE", "fG5hI", "j7KlM", "NoP9q", "rS1tU"});
        Client::Game::Model::Master::MasterCatalog::RegisterAll();
    }
    ~BenchProcess()
    {
        Heap::ResetForTests();
        // The preference file is closed before its folder is deleted. The error_code overload of
        // remove_all reports a failed deletion there instead of throwing out of the destructor.
        Engine::PlayerPrefs::Close();
        Engine::SecurePrefs::ClearKeys();
        PlayerPrefsEx::ResetForTests();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    // The destructor deletes the folder and resets shared state, so a copy would tear down what
    // another instance still uses.
    BenchProcess(const BenchProcess&) = delete;
    BenchProcess& operator=(const BenchProcess&) = delete;
    BenchProcess(BenchProcess&&) = delete;
    BenchProcess& operator=(BenchProcess&&) = delete;

    /// The start-up's master-data phase in a fresh world, frame by frame.
    static void Boot()
    {
        // Drops the tables left by an earlier boot, so each call has to build them again.
        Heap::ResetForTests();
        Engine::World world;
        bool finished = false;
        MasterManager& manager = MasterManager::Instance();
        manager.Initialize();
        // The steps are chained by callbacks: root table, then sync, then LoadAll, whose callback
        // ends the wait. A failed root load ends it at once with no tables loaded, while a failed
        // sync still goes on to LoadAll. The lambdas capture locals by reference, so Boot must not
        // return before finished is set.
        manager.LoadRootMaster(Engine::Unowned([&](bool ok) {
            if (!ok) {
                finished = true;
                return;
            }
            manager.SyncServer(Engine::Unowned([&](bool synced) {
                if (synced) {
                    // Stored only after a successful sync. The flag reads 0 on a first boot, so
                    // SyncServer gets true as its last argument; with 1 stored, the next boot
                    // passes false.
                    PlayerPrefsEx::SetInt("MaterForceUpdated", 1);
                }
                manager.LoadAll(Engine::Unowned([&] { finished = true; }));
            }),
                PlayerPrefsEx::GetInt("MaterForceUpdated", 0) == 0);
        }));
        while (!finished) {
            world.Step(1.0f / 60.0f);
        }
    }

    // Public because the first-start benchmark deletes the Master folder inside it between
    // iterations.
    std::filesystem::path folder;
};

// Reads in binary mode, so the bytes arrive unchanged; a file that cannot be opened gives an empty
// string.
std::string PackagedText(const std::string& name)
{
    std::ifstream in(std::filesystem::path(CUBERUN_RESOURCE_DIR) / "Texts/Master" / (name + ".json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first start after installation: every table copied, then built.
void BM_MasterBootFirstStart(benchmark::State& state)
{
    BenchProcess process;
    for (auto _ : state) {
        // Each iteration must look like a new installation. Clearing the preferences removes the
        // sync flag, and deleting the folder removes the copied tables; neither is timed.
        state.PauseTiming();
        PlayerPrefsEx::DeleteAll();
        std::filesystem::remove_all(process.folder / "Master");
        state.ResumeTiming();
        BenchProcess::Boot();
    }
}
BENCHMARK(BM_MasterBootFirstStart)->Unit(benchmark::kMillisecond);

// Every later start: the root table re-copied, the rest skipped and built.
void BM_MasterBootLaterStart(benchmark::State& state)
{
    BenchProcess process;
    // This untimed boot leaves the copies and the sync flag behind, so every timed boot is a later
    // one.
    BenchProcess::Boot();
    for (auto _ : state) {
        BenchProcess::Boot();
    }
}
BENCHMARK(BM_MasterBootLaterStart)->Unit(benchmark::kMillisecond);

// Baseline for the build cost: parsing every table's JSON and nothing more.
void BM_ParseAllTablesBaseline(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (const auto& entry :
        std::filesystem::directory_iterator(std::filesystem::path(CUBERUN_RESOURCE_DIR) / "Texts/Master")) {
        // stem() strips the extension that PackagedText adds back. All files are read here, so the
        // timed loop does no disk reads.
        texts.push_back(PackagedText(entry.path().stem().string()));
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
        }
    }
}
BENCHMARK(BM_ParseAllTablesBaseline)->Unit(benchmark::kMillisecond);

// Parsing and building every table from its cache copy (LoadAll).
void BM_MasterLoadAll(benchmark::State& state)
{
    BenchProcess process;
    BenchProcess::Boot();
    // Boot's world ended when it returned, so the root table is loaded again under one that lasts
    // through the loop.
    Engine::World world;
    MasterManager& manager = MasterManager::Instance();
    manager.Initialize();
    bool rooted = false;
    manager.LoadRootMaster(Engine::Unowned([&](bool ok) { rooted = ok; }));
    while (!rooted) {
        world.Step(1.0f / 60.0f);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Takes the listed tables out of the heap, untimed, so each LoadAll starts without them.
        for (const auto& master : manager.masterList) {
            Heap::Instance().data.erase(master.masterName);
        }
        state.ResumeTiming();
        // The callback is empty and no frame is stepped, so the figure covers the work LoadAll
        // does before it returns.
        manager.LoadAll(Engine::Unowned([] {}));
    }
}
BENCHMARK(BM_MasterLoadAll)->Unit(benchmark::kMillisecond);

void BM_GetTextCachedKey(benchmark::State& state)
{
    BenchProcess process;
    Engine::World world;
    BenchProcess::Boot();
    // Boot made its own world; register the tables again in this one.
    Heap::ResetForTests();
    MasterManager& manager = MasterManager::Instance();
    manager.Initialize();
    bool rooted = false;
    manager.LoadRootMaster(Engine::Unowned([&](bool ok) { rooted = ok; }));
    while (!rooted) {
        world.Step(1.0f / 60.0f);
    }
    manager.LoadAll(Engine::Unowned([] {}));
    LocalizeManager& localize = LocalizeManager::Instance();
    localize.Initialize();
    localize.SetLanguage("Japanese");
    // An untimed lookup first, so the loop only meets a key that has been looked up before.
    benchmark::DoNotOptimize(localize.GetText("STAGE_SELECT_FRAME_STATUS"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(localize.GetText("STAGE_SELECT_FRAME_STATUS"));
    }
}
BENCHMARK(BM_GetTextCachedKey);

void BM_GetTextCachedKeyWithArguments(benchmark::State& state)
{
    BenchProcess process;
    Engine::World world;
    Heap::ResetForTests();
    MasterManager& manager = MasterManager::Instance();
    // Builds the one table the lookup needs straight from the packaged text, so no boot or frame
    // stepping is required.
    manager.CreateHeap("LocalizationMaster", PackagedText("LocalizationMaster"), manager.gameMasterNamespace);
    LocalizeManager& localize = LocalizeManager::Instance();
    localize.Initialize();
    localize.SetLanguage("English");
    for (auto _ : state) {
        // Unlike the benchmark above, this one passes two arguments and uses English, so the
        // figures differ by more than the argument handling. The first lookup is timed as well.
        benchmark::DoNotOptimize(localize.GetText("STAGE_SELECT_MENU_USERID", "1234567890", "0.1.0"));
    }
}
BENCHMARK(BM_GetTextCachedKeyWithArguments);

} // namespace

BENCHMARK_MAIN();
