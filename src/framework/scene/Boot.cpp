/*
 * Runs the start-up as a chain of callbacks: resources first, then the root master, a server sync,
 * the loading of the tables, and last _Finish, which sets up the remaining managers and calls the
 * caller's function. isInitialized turns true only at the end of that chain, so it also tells
 * whether the chain has completed.
 */
#include "framework/scene/Boot.h"

#include "engine/core/Log.h"
#include "framework/core/input/InputManager.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/data/LocalizeManager.h"
#include "framework/data/MasterManager.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneManager.h"

namespace Client::Framework {

void Boot::Initialize(const std::string& /*bundleId*/, Callback GameInitializeFunction)
{
    if (isInitialized) {
        GameInitializeFunction();
        return;
    }
    ResourceManager::Instance().Initialize();
    using Dao::MasterManager;
    MasterManager& master = MasterManager::Instance();
    master.Initialize();
    master.LoadRootMaster(Engine::Bind(this, [this, GameInitializeFunction](bool ok) {
        if (!ok) {
            // The game runs with whatever master data it has.
            _Finish(GameInitializeFunction);
            return;
        }
        // A missing key reads as 0, so a first launch gives forceUpdate = true; once 1 has been
        // stored, later starts pass false.
        const bool forceUpdate = Core::PlayerPrefsEx::GetInt(std::string(MaterForceUpdatedKey), 0) == 0;
        Dao::MasterManager::Instance().SyncServer(
            {this,
                [this, GameInitializeFunction](bool synced) {
                    if (synced) {
                        Core::PlayerPrefsEx::SetInt(std::string(MaterForceUpdatedKey), 1, true);
                    } else {
                        // A copy that never completed: the tables load from the
                        // copies there are, and the next start tries again.
                        Engine::Log::Warning("Boot: the master-data cache could not be brought up to date");
                    }
                    Dao::MasterManager::Instance().LoadAll(
                        {this, [this, GameInitializeFunction] { _Finish(GameInitializeFunction); }});
                }},
            forceUpdate);
    }));
}

void Boot::_Finish(const Callback& GameInitializeFunction)
{
    InputManager::Instance().Initialize();
    SceneManager::Instance().Initialize();
    Localizations::LocalizeManager::Instance().Initialize();
    // Set before the callback, so that an Initialize made from inside it takes the early exit
    // instead of starting the chain again.
    isInitialized = true;
    GameInitializeFunction();
}

// Only clears state; the chain itself runs at the next Initialize, which would otherwise take its
// early exit.
void Boot::Restart()
{
    isInitialized = false;
    SceneBase::initalized() = false;
    Dao::Heap::Instance().AllClear();
}

void Boot::Resume(Callback GameInitializeFunction)
{
    GameInitializeFunction();
}

} // namespace Client::Framework
