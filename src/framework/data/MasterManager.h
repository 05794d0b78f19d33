#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "framework/core/GameSingleton.h"
#include "framework/core/TypeName.h"
#include "framework/data/Heap.h"
#include "framework/data/IDaoLoader.h"
#include "framework/data/RootMasterModel.h"

namespace Client::Framework::Dao {

/// Finds the master tables through the root table, keeps a cache copy of
/// each in the data folder, refreshes a copy when its version rises, builds
/// every table into its typed class and registers it in `Heap`.
///
/// The start-up drives it: `Initialize`, `LoadRootMaster`, `SyncServer`,
/// `LoadAll`. Afterwards every caller reads tables with `Get<T>()`.
class MasterManager final : public GameSingleton<MasterManager> {
public:
    enum class LoaderType {
        /// The server loader, falling back to the packaged resources when
        /// the root table cannot be fetched.
        Auto = 0,
        /// The server loader only.
        Server = 1,
        /// The packaged resources only.
        Local = 2,
    };

    using LoadedCallback = Engine::Callback<void(bool)>;
    using SyncedCallback = Engine::Callback<void(bool)>;
    using Callback = Engine::Callback<void()>;

    /// Settings key of the loader mode ("Auto", "Server" or "Local").
    static constexpr std::string_view LoaderTypeSetting = "MasterLoaderType";
    /// Game seconds `SyncServer` waits for copies that never answer.
    static constexpr float SyncTimeOut = 30.0f;

    /// The loader mode; `Initialize` reads it from the settings.
    LoaderType serverMode = LoaderType::Local;
    std::string gameMasterNamespace = "Client.Game.Model.Master";
    std::string rootMasterName = "RootMaster";
    std::unique_ptr<IDaoLoader> daoLoader;
    /// The root table's records in file order; empty until it is registered.
    std::vector<Model::RootMasterModel> masterList;

    /// Set once `LoadAll` has run.
    bool Loaded() const { return loaded; }

    /// Reads the loader mode from the settings and creates its loader.
    void Initialize() override;
    /// `Local` makes the resource loader, `Auto` and `Server` the server
    /// loader; then initializes it.
    void CreateDaoLoader(LoaderType type);

    /// Copies the root table into the cache and registers it. In `Auto`
    /// mode a failed copy switches to the resource loader for good and tries
    /// again. `onLoaded(false)` when the root table stays unavailable.
    void LoadRootMaster(LoadedCallback onLoaded);
    /// Registers the cached root table and fills `masterList`.
    void RegistHeap(LoadedCallback onLoaded);

    /// Over frames, brings every listed table whose cache copy is missing or
    /// older than its root version (every table when `forceUpdate`) into the
    /// cache, one copy started per frame. `onSynced(true)` once all are
    /// current; `onSynced(false)` once every copy has answered and one
    /// failed, or after `SyncTimeOut` seconds without all answers.
    void SyncServer(SyncedCallback onSynced, bool forceUpdate = false);

    /// Builds and registers every listed table from its cache copy (tables
    /// without one, or that fail to build, are skipped), sets `Loaded`, then
    /// `onLoaded()`.
    void LoadAll(const Callback& onLoaded);

    /// Parses `json`, builds the table class masterNamespace + "." +
    /// masterName and registers it under masterName. False, with log lines,
    /// when the class is unknown, the text is no list, a record is refused,
    /// or the name is already registered (the first table stays).
    bool CreateHeap(const std::string& masterName, const std::string& json, const std::string& masterNamespace);

    /// The registered table named after T's class (without namespace), or
    /// null.
    template <typename T> static T* Get() { return dynamic_cast<T*>(Heap::Instance().Get(TypeName<T>())); }

    /// The loader mode of a settings text; `Local` for anything else.
    static LoaderType ParseLoaderType(std::string_view text);
    /// Registers the framework's own table classes (root and localization);
    /// `Initialize` does it, tests that build tables directly call it.
    static void RegisterFrameworkMasters();

private:
    Engine::Task _SyncServer(SyncedCallback onSynced, bool forceUpdate);

    bool loaded = false;
};

} // namespace Client::Framework::Dao
