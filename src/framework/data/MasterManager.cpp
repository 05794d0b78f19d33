/*
 * Brings the master tables from a loader into Heap. The root table comes first: LoadRootMaster has
 * it copied to the cache, RegistHeap builds it and copies its records into masterList, and both
 * SyncServer and LoadAll walk that list, so neither has anything to do before it is filled.
 * SyncServer renews cache copies over several frames, while LoadAll turns the copies into typed
 * tables through CreateHeap, which finds each class by its full name in MasterRegistry. Results
 * travel through callbacks, with false for a failed stage.
 */
#include "framework/data/MasterManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizationMaster.h"
#include "framework/data/MasterRegistry.h"
#include "framework/data/ResoucesDaoLoader.h"
#include "framework/data/RootMaster.h"
#include "framework/data/ServerDaoLoader.h"

namespace Client::Framework::Dao {

namespace {

// The manager's own namespace, where the root table's class lives.
constexpr std::string_view FrameworkMasterNamespace = "Client.Framework.Dao.Master";
// Appended to a table's name to form the preference key of its cached version, so "ItemMaster" is
// tracked under "ItemMasterVersion".
constexpr std::string_view VersionSuffix = "Version";

std::string TrueFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void MasterManager::Initialize()
{
    GameSingleton::Initialize();
    // Must come before any CreateHeap call, which refuses a class the registry does not know.
    RegisterFrameworkMasters();
    serverMode = ParseLoaderType(Engine::Settings::GetString(std::string(LoaderTypeSetting), "Local"));
    CreateDaoLoader(serverMode);
}

void MasterManager::CreateDaoLoader(LoaderType type)
{
    if (type == LoaderType::Local) {
        daoLoader = std::make_unique<ResoucesDaoLoader>();
    } else {
        daoLoader = std::make_unique<ServerDaoLoader>();
    }
    daoLoader->Initialize();
}

void MasterManager::LoadRootMaster(LoadedCallback onLoaded)
{
    if (!daoLoader) {
        CreateDaoLoader(serverMode);
    }
    daoLoader->SaveRootMaster(Engine::Bind(this, [this, onLoaded = std::move(onLoaded)](bool result) {
        if (result) {
            RegistHeap(onLoaded);
            return;
        }
        // Only `Auto` has a second source to try; the other modes report the failure straight
        // away.
        if (serverMode != LoaderType::Auto) {
            onLoaded(false);
            return;
        }
        Engine::Log::Warning("RootMaster is not available from the server; using the packaged tables");
        daoLoader.reset();
        // `serverMode` stays `Auto`, but later calls create a loader only when there is none, so
        // they keep using this one.
        CreateDaoLoader(LoaderType::Local);
        daoLoader->SaveRootMaster(Engine::Bind(this, [this, onLoaded](bool localResult) {
            if (localResult) {
                RegistHeap(onLoaded);
            } else {
                onLoaded(false);
            }
        }));
    }));
}

void MasterManager::RegistHeap(LoadedCallback onLoaded)
{
    if (!daoLoader) {
        CreateDaoLoader(serverMode);
    }
    daoLoader->LoadJson(
        rootMasterName, Engine::Bind(this, [this, onLoaded = std::move(onLoaded)](const std::string& json) {
            if (!json.empty()) {
                CreateHeap(rootMasterName, json, std::string(FrameworkMasterNamespace));
            }
            // Asks Heap instead of trusting CreateHeap's result: that is also false when the root
            // table is already registered, and then the earlier table is still good to use.
            const Master::RootMaster* root = Get<Master::RootMaster>();
            if (!root) {
                // Without a root table there is nothing to sync or load.
                Engine::Log::Error(rootMasterName + " could not be registered");
                onLoaded(false);
                return;
            }
            // Cleared first so that a second run does not list every table twice.
            masterList.clear();
            for (const Model::RootMasterModel* record : root->GetAllRecord()) {
                masterList.push_back(*record);
            }
            onLoaded(true);
        }));
}

void MasterManager::SyncServer(SyncedCallback onSynced, bool forceUpdate)
{
    StartTask(_SyncServer(std::move(onSynced), forceUpdate));
}

Engine::Task MasterManager::_SyncServer(SyncedCallback onSynced, bool forceUpdate)
{
    // Copy answers may arrive after this task (or the manager) is gone.
    struct Progress {
        int loaded = 0;
        int answered = 0;
    };
    if (!daoLoader) {
        CreateDaoLoader(serverMode);
    }
    auto progress = std::make_shared<Progress>();
    // A private copy, because the loop holds references into the list across suspensions, during
    // which `masterList` may be refilled.
    const std::vector<Model::RootMasterModel> masters = masterList;
    const int count = static_cast<int>(masters.size());
    // Taken before the first copy starts, so the frames spent starting copies count towards the
    // time limit.
    const float startedAt = Engine::Time::time();

    for (const Model::RootMasterModel& master : masters) {
        const std::string& name = master.masterName;
        const std::string versionKey = name + std::string(VersionSuffix);
        const bool exists = daoLoader->ExistFile(name);
        const int localVersion = Core::PlayerPrefsEx::GetInt(versionKey, 0);
        Engine::Log::Info("Sync Master: " + name + " / ver:" + std::to_string(master.version)
            + " / Exist:" + TrueFalse(exists) + " / local ver:" + std::to_string(localVersion));
        // A table never synced has local version 0. With a cached file, local 2 against root 3 is
        // fetched, while 3 against 3, or a higher local version, is skipped.
        if (forceUpdate || !exists || localVersion < master.version) {
            daoLoader->SaveMaster(
                name, Engine::Bind(this, [progress, name, versionKey, version = master.version](bool result) {
                    Engine::Log::Info("Load Master from Server:" + name + " / result:" + TrueFalse(result));
                    progress->answered += 1;
                    if (result) {
                        // Only a finished copy may carry the new version, so a
                        // failed one is fetched again at the next start.
                        Core::PlayerPrefsEx::SetInt(versionKey, version);
                        progress->loaded += 1;
                    }
                }));
            // Spreads the requests out, one per frame; skipped tables cost no frame.
            co_await Engine::NextFrame();
        } else {
            Engine::Log::Info("Skip Save Master:" + name);
            // A skipped table counts as loaded and as answered, so both counters can reach `count`
            // without a request for it.
            progress->loaded += 1;
            progress->answered += 1;
        }
    }

    while (true) {
        // Checked before the failure case, so a sync that completes just as the time runs out
        // still succeeds. An empty list passes at once, as 0 >= 0.
        if (progress->loaded >= count) {
            onSynced(true);
            co_return;
        }
        // The copies report through callbacks that may never come or may
        // all come back failed; either way the start-up must go on.
        if (progress->answered >= count || Engine::Time::time() - startedAt >= SyncTimeOut) {
            Engine::Log::Error(
                "Sync Master failed: " + std::to_string(progress->loaded) + " / " + std::to_string(count));
            onSynced(false);
            co_return;
        }
        Engine::Log::Info("Loading... " + std::to_string(progress->loaded) + " / " + std::to_string(count));
        co_await Engine::NextFrame();
    }
}

void MasterManager::LoadAll(const Callback& onLoaded)
{
    if (!daoLoader) {
        CreateDaoLoader(serverMode);
    }
    for (const Model::RootMasterModel& master : masterList) {
        const std::string name = master.masterName;
        // The loaders read the cached copy before returning, so `name` is
        // still there when the callback runs.
        daoLoader->LoadJson(name, Engine::Bind(this, [this, &name](const std::string& json) {
            if (json.empty()) {
                return;
            }
            Engine::Log::Info("CreateHeap:" + name);
            CreateHeap(name, json, gameMasterNamespace);
        }));
    }
    // Set whatever became of the single tables, so a caller of Get must still expect null for one
    // that was skipped.
    loaded = true;
    onLoaded();
}

bool MasterManager::CreateHeap(
    const std::string& masterName, const std::string& json, const std::string& masterNamespace)
{
    // The full name selects the class, but Heap is keyed by the short name, which is what Get
    // looks up. "Client.Game.Model.Master" and "LocalizationMaster" give the name registered in
    // RegisterFrameworkMasters.
    const std::string fullName = masterNamespace + "." + masterName;
    const MasterRegistry::Factory* factory = MasterRegistry::Find(fullName);
    if (!factory) {
        Engine::Log::Assert(
            false, masterName + " Classが定義されてない、もしくはnamespaceが違います![" + fullName + "]");
        return false;
    }
    if (!*factory) {
        Engine::Log::Assert(false, masterName + " コンストラクタの生成に失敗しました");
        return false;
    }
    Engine::Log::Info("Set:" + masterName);
    Heap& heap = Heap::Instance();
    // Tested before parsing, so a repeated name costs no build and pointers to the first table
    // stay valid.
    if (heap.HasKey(masterName)) {
        Engine::Log::Info("MasterName[" + masterName + "] がすでに登録されています");
        return false;
    }
    // Bad data skips this one table with a log line; the game goes on with
    // the others.
    try {
        const nlohmann::json list = nlohmann::json::parse(json);
        if (!list.is_array()) {
            Engine::Log::Error("CreateHeap failed:" + masterName + " / the JSON is not a list");
            return false;
        }
        // The factory builds the whole table before Set is reached, so a record that throws leaves
        // no partial table in Heap.
        heap.Set(masterName, (*factory)(list));
    } catch (const std::exception& error) {
        Engine::Log::Error("CreateHeap failed:" + masterName + " / " + error.what());
        return false;
    }
    return true;
}

// The comparison is exact and case-sensitive: "server" logs the warning and yields `Local`.
MasterManager::LoaderType MasterManager::ParseLoaderType(std::string_view text)
{
    if (text == "Auto") {
        return LoaderType::Auto;
    }
    if (text == "Server") {
        return LoaderType::Server;
    }
    if (text != "Local") {
        Engine::Log::Warning("Unknown master loader type [" + std::string(text) + "]; using Local");
    }
    return LoaderType::Local;
}

void MasterManager::RegisterFrameworkMasters()
{
    // Registered under its own C++ name with dots, which equals FrameworkMasterNamespace plus "."
    // plus the default `rootMasterName`, the name RegistHeap asks for.
    MasterRegistry::Register<Master::RootMaster>();
    // The localization table is data of the game's namespace but is read by
    // the framework, so its class lives here under the game's table name.
    MasterRegistry::Register("Client.Game.Model.Master.LocalizationMaster",
        [](const nlohmann::json& list) { return std::make_unique<Localizations::LocalizationMaster>(list); });
}

} // namespace Client::Framework::Dao
