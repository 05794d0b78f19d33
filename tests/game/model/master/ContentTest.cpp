/*
 * Loads the JSON tables shipped in the resource directory and checks that they agree with each
 * other. Packaged reads one table by name, and the fixture holds the item and product tables that
 * the other tables point into. The tests follow the references from shops, gachas, bonuses and
 * equipment to those two, then check the designs, the scenario script and the root list. A failure
 * here usually means that table data has to change, and the streamed ids name the row.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/core/util/EnumNames.h"
#include "framework/data/RootMaster.h"
#include "game/model/master/AreaClearBonusMaster.h"
#include "game/model/master/BgItemMaster.h"
#include "game/model/master/CubeItemMaster.h"
#include "game/model/master/EquipmentMaster.h"
#include "game/model/master/GachaLotMaster.h"
#include "game/model/master/GachaMaster.h"
#include "game/model/master/ItemMaster.h"
#include "game/model/master/LoginBonusMaster.h"
#include "game/model/master/ProductMaster.h"
#include "game/model/master/ScriptCommandMaster.h"
#include "game/model/master/ScriptVarMaster.h"
#include "game/model/master/ShopMaster.h"

namespace {

using namespace Client::Game::Model::Master;

// Builds a table of the given type from its packaged file, read whole in binary mode. A file that
// cannot be opened leaves the text empty, which json::parse rejects by throwing, so a wrong name
// fails the test instead of giving an empty table.
template <typename Table> Table Packaged(const std::string& name)
{
    std::ifstream in(std::filesystem::path(CUBERUN_RESOURCE_DIR) / "Texts/Master" / (name + ".json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return Table(nlohmann::json::parse(text.str()));
}

// The tables of the game fit together: every reference names a record that
// exists and every enumeration text names a member.
class ContentTest : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so both tables are read again every
    // time and no test sees another's copy.
    ItemMaster items = Packaged<ItemMaster>("ItemMaster");
    ProductMaster products = Packaged<ProductMaster>("ProductMaster");
};

TEST_F(ContentTest, ItemsAndProductsReferToEachOther)
{
    for (const int known : {10, 20, 100, 101, 102, 200, 201, 202, 203, 204, 205, 300}) {
        EXPECT_NE(items.Get(known), nullptr) << "item " << known;
    }
    for (const ItemModel* item : items.GetAllRecord()) {
        // The type is stored as text and converted on this call, which throws for a text that
        // names no member. Calling it on every row finds a misspelt type that loading alone lets
        // through.
        EXPECT_NO_THROW((void)item->GetItemType()) << item->id;
    }
    for (const ProductModel* row : products.GetAllRecord()) {
        EXPECT_NE(items.Get(row->itemId), nullptr) << "product row " << row->id;
        EXPECT_GT(row->count, 0) << "product row " << row->id;
    }
    // Product 100 is the bonus-code set.
    EXPECT_GE(products.GetList(100).size(), 2u);

    const auto equipment = Packaged<EquipmentMaster>("EquipmentMaster");
    std::set<EquipmentModel::EquipmentType> kinds;
    for (const EquipmentModel* wearable : equipment.GetAllRecord()) {
        // ASSERT rather than EXPECT, because the next line dereferences the same lookup.
        ASSERT_NE(items.Get(wearable->itemId), nullptr) << wearable->id;
        EXPECT_EQ(items.Get(wearable->itemId)->GetItemType(), ItemModel::ItemType::Equipment);
        kinds.insert(wearable->GetEquipmentType());
        EXPECT_NO_THROW((void)wearable->GetEffectType()) << wearable->id;
        // Both lists are split from text, and equal lengths let a slot and a sprite be paired by
        // index.
        EXPECT_EQ(wearable->GetAttachSlot().size(), wearable->GetSpriteName().size()) << wearable->id;
    }
    // Counts distinct types, so the equipment table has to use two different kinds; many rows of
    // one kind would not do.
    EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(ContentTest, ShopsGachasAndBonusesNameRealProductsAndItems)
{
    std::set<ShopModel::ShopType> shops;
    bool weekdayOffer = false;
    for (const ShopModel* offer : Packaged<ShopMaster>("ShopMaster").GetAllRecord()) {
        shops.insert(offer->GetShopType());
        EXPECT_FALSE(products.GetList(offer->productId).empty()) << "shop " << offer->id;
        weekdayOffer = weekdayOffer || !offer->dayOfWeek.empty();
    }
    EXPECT_EQ(shops.size(), 2u);
    EXPECT_TRUE(weekdayOffer);

    const auto gachas = Packaged<GachaMaster>("GachaMaster");
    const auto lots = Packaged<GachaLotMaster>("GachaLotMaster");
    ASSERT_EQ(gachas.GetAllRecord().size(), 2u);
    for (const GachaModel* gacha : gachas.GetAllRecord()) {
        EXPECT_NO_THROW((void)gacha->GetType());
        for (const int featured : gacha->GetDisplayItemIdList()) {
            EXPECT_NE(items.Get(featured), nullptr) << "gacha " << gacha->gachaId;
        }
        // The prizes are pointers to records of the lots table, so that table is kept in a named
        // variable for the whole loop.
        const auto prizes = lots.GetList(gacha->gachaId);
        EXPECT_FALSE(prizes.empty()) << "gacha " << gacha->gachaId;
        for (const GachaLotModel* prize : prizes) {
            EXPECT_NE(items.Get(prize->itemId), nullptr) << "lot " << prize->id;
            // A prize needs a positive lot value; zero or a negative number fails.
            EXPECT_GT(prize->lot, 0);
        }
    }

    const auto login = Packaged<LoginBonusMaster>("LoginBonusMaster");
    for (int day = 1; day <= 7; ++day) {
        // Bonus 1 must cover days 1 to 7 without a gap. The assertion stops the test before the
        // next line would dereference a missing day.
        ASSERT_NE(login.Get(1, day), nullptr) << "login day " << day;
        EXPECT_FALSE(products.GetList(login.Get(1, day)->productId).empty());
    }
    for (const AreaClearBonusModel* bonus : Packaged<AreaClearBonusMaster>("AreaClearBonusMaster").GetAllRecord()) {
        EXPECT_FALSE(products.GetList(bonus->productId).empty()) << "area bonus " << bonus->id;
    }
}

TEST_F(ContentTest, DesignsStartWithAFreeFirstDesign)
{
    const auto cubes = Packaged<CubeItemMaster>("CubeItemMaster");
    const auto backgrounds = Packaged<BgItemMaster>("BgItemMaster");
    EXPECT_GE(cubes.GetAllRecord().size(), 8u);
    EXPECT_GE(backgrounds.GetAllRecord().size(), 8u);
    ASSERT_NE(cubes.Get(1), nullptr);
    ASSERT_NE(backgrounds.Get(1), nullptr);
    // Design 1 has to cost nothing in both tables, so its cost is checked as well as its presence.
    EXPECT_EQ(cubes.Get(1)->cost, 0);
    EXPECT_EQ(backgrounds.Get(1)->cost, 0);
    for (const CubeItemModel* cube : cubes.GetAllRecord()) {
        EXPECT_FALSE(cube->spriteSheetName.empty()) << cube->id;
    }
}

TEST_F(ContentTest, ScenarioLabelsTheGameNamesExistAndEveryScriptEnds)
{
    const auto script = Packaged<ScriptCommandMaster>("ScriptCommandMaster");
    const auto rows = script.GetAllRecord();
    std::set<std::string> labels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->command != "Label") {
            continue;
        }
        labels.insert(rows[i]->arg1);
        // Running from a label must reach an end before the next label.
        bool ended = false;
        // Scans from the row after the label up to the next label or the end of the table. Label,
        // Talk, End passes, while a label followed directly by another label fails, since nothing
        // between them ends the script.
        for (std::size_t j = i + 1; j < rows.size() && rows[j]->command != "Label"; ++j) {
            ended = ended || rows[j]->command == "End" || rows[j]->command == "SceneLoad"
                || rows[j]->command == "StayEnd";
        }
        EXPECT_TRUE(ended) << rows[i]->arg1;
    }
    std::vector<std::string> wanted = {"Opening", "StageSelectSceneStage20"};
    // Adds ten labels, Area20Clear, Area40Clear and so on up to Area200Clear. A change to this
    // range needs matching labels in the script table.
    for (int area = 20; area <= 200; area += 20) {
        wanted.push_back("Area" + std::to_string(area) + "Clear");
    }
    for (const std::string& label : wanted) {
        EXPECT_TRUE(labels.contains(label)) << label;
    }

    const auto vars = Packaged<ScriptVarMaster>("ScriptVarMaster");
    for (const ScriptVarModel* var : vars.GetAllRecord()) {
        // The type is compared as plain text, so the spelling and the capital letter both matter.
        EXPECT_TRUE(var->type == "Int" || var->type == "Float" || var->type == "String") << var->key;
    }
    ASSERT_NE(vars.Get("PlayerName"), nullptr);
}

TEST_F(ContentTest, TheRootTableListsEveryPackagedTableOnce)
{
    const auto root = Packaged<Client::Framework::Dao::Master::RootMaster>("RootMaster");
    std::set<std::string> listed;
    for (const auto* master : root.GetAllRecord()) {
        // insert reports false for a name already in the set, which is how a table listed twice is
        // caught.
        EXPECT_TRUE(listed.insert(master->masterName).second) << master->masterName;
        EXPECT_GT(master->version, 0) << master->masterName;
    }
    for (const auto& entry :
        std::filesystem::directory_iterator(std::filesystem::path(CUBERUN_RESOURCE_DIR) / "Texts/Master")) {
        const std::string name = entry.path().stem().string();
        // The stem drops the .json extension, so file names compare directly with masterName. The
        // root table is exempt because it is the list itself.
        if (name != "RootMaster") {
            EXPECT_TRUE(listed.contains(name)) << name << " is packaged but not listed";
        }
    }
}

} // namespace
