/*
 * Names the game's master tables twice: as types, which are registered so that they can be built
 * by name, and as plain strings for callers that need the names. Both lists hold the same 21
 * tables in the same order, but nothing in the code ties them together, so a table added to or
 * removed from one has to be changed in the other as well.
 */
#include "game/model/master/MasterCatalog.h"

#include "framework/data/MasterManager.h"
#include "framework/data/MasterRegistry.h"
#include "game/model/master/AreaClearBonusMaster.h"
#include "game/model/master/BattleParamMaster.h"
#include "game/model/master/BgItemMaster.h"
#include "game/model/master/CharaMaster.h"
#include "game/model/master/CubeItemMaster.h"
#include "game/model/master/EquipmentMaster.h"
#include "game/model/master/GachaLotMaster.h"
#include "game/model/master/GachaMaster.h"
#include "game/model/master/HogeMaster.h"
#include "game/model/master/ItemMaster.h"
#include "game/model/master/LoginBonusMaster.h"
#include "game/model/master/ProductMaster.h"
#include "game/model/master/RecommendMaster.h"
#include "game/model/master/ScriptCommandMaster.h"
#include "game/model/master/ScriptVarMaster.h"
#include "game/model/master/ShopMaster.h"
#include "game/model/master/TalkMaster.h"
#include "game/model/master/TestMaster.h"
#include "game/model/master/TiledCellMaster.h"
#include "game/model/master/TiledDropsMaster.h"
#include "game/model/master/TiledObjectMaster.h"

namespace Client::Game::Model::Master {

void MasterCatalog::RegisterAll()
{
    using Framework::Dao::MasterRegistry;
    // The framework's own tables are registered here too, yet they do not appear in TableNames,
    // which covers the game's tables only.
    Framework::Dao::MasterManager::RegisterFrameworkMasters();
    // Each table is passed as a type, so its header must be included above and a misspelt class
    // fails to compile.
    MasterRegistry::Register<ItemMaster>();
    MasterRegistry::Register<EquipmentMaster>();
    MasterRegistry::Register<GachaMaster>();
    MasterRegistry::Register<GachaLotMaster>();
    MasterRegistry::Register<ShopMaster>();
    MasterRegistry::Register<ProductMaster>();
    MasterRegistry::Register<LoginBonusMaster>();
    MasterRegistry::Register<AreaClearBonusMaster>();
    MasterRegistry::Register<CubeItemMaster>();
    MasterRegistry::Register<BgItemMaster>();
    MasterRegistry::Register<CharaMaster>();
    MasterRegistry::Register<BattleParamMaster>();
    MasterRegistry::Register<ScriptCommandMaster>();
    MasterRegistry::Register<ScriptVarMaster>();
    MasterRegistry::Register<TalkMaster>();
    MasterRegistry::Register<TiledCellMaster>();
    MasterRegistry::Register<TiledObjectMaster>();
    MasterRegistry::Register<TiledDropsMaster>();
    MasterRegistry::Register<RecommendMaster>();
    MasterRegistry::Register<TestMaster>();
    MasterRegistry::Register<HogeMaster>();
}

const std::vector<std::string>& MasterCatalog::TableNames()
{
    // Filled once, on the first call; the returned reference stays valid until the program shuts
    // down. A misspelt string here still compiles, unlike a misspelt class in RegisterAll.
    static const std::vector<std::string> names = {
        "ItemMaster",
        "EquipmentMaster",
        "GachaMaster",
        "GachaLotMaster",
        "ShopMaster",
        "ProductMaster",
        "LoginBonusMaster",
        "AreaClearBonusMaster",
        "CubeItemMaster",
        "BgItemMaster",
        "CharaMaster",
        "BattleParamMaster",
        "ScriptCommandMaster",
        "ScriptVarMaster",
        "TalkMaster",
        "TiledCellMaster",
        "TiledObjectMaster",
        "TiledDropsMaster",
        "RecommendMaster",
        "TestMaster",
        "HogeMaster",
    };
    return names;
}

} // namespace Client::Game::Model::Master
