#include "framework/scene/Boot.h"

#include <memory>

#include "engine/core/Log.h"
#include "framework/core/input/InputManager.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/scene/SceneManager.h"

namespace Client::Framework {

namespace {
std::unique_ptr<Boot> bootInstance;
}

Boot& Boot::Instance()
{
    if (!bootInstance) {
        bootInstance = std::make_unique<Boot>();
    }
    return *bootInstance;
}

void Boot::ResetForTests() { bootInstance.reset(); }

void Boot::Initialize(const std::string& /*bundleId*/, Callback GameInitializeFunction)
{
    if (isInitialized) {
        GameInitializeFunction();
        return;
    }
    ResourceManager::Instance().Initialize();
    // The master data (root table, cache sync, all tables) is loaded here
    // once the data layer is part of the build; until then the game runs
    // without master data, which is also what a failed root-table load does.
    Engine::Log::Info("Boot: master data is not part of this build; continuing without it");
    _Finish(GameInitializeFunction);
}

void Boot::_Finish(const Callback& GameInitializeFunction)
{
    InputManager::Instance().Initialize();
    SceneManager::Instance().Initialize();
    Engine::Log::Info("Boot: localization is not part of this build; texts are not loaded");
    isInitialized = true;
    GameInitializeFunction();
}

void Boot::Resume(Callback GameInitializeFunction) { GameInitializeFunction(); }

} // namespace Client::Framework
