/*
 * Pins down the lookup rules of the master tables with small inline JSON, so the results do not
 * depend on the packaged data. Build makes a table from text, and the tests then show which column
 * is the key, what a miss returns and which row wins among duplicates. Text columns are converted
 * when their getter is called, so a bad value passes loading and throws later. The last two tests
 * cover ItemProduct, which merges product rows, and ItemInventoryModel, which computes an end date
 * and converts to and from JSON.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "framework/core/rest/DateTimeEx.h"
#include "game/model/master/BattleParamMaster.h"
#include "game/model/master/EquipmentMaster.h"
#include "game/model/master/GachaMaster.h"
#include "game/model/master/ItemInventoryModel.h"
#include "game/model/master/ItemMaster.h"
#include "game/model/master/ItemProduct.h"
#include "game/model/master/LoginBonusMaster.h"
#include "game/model/master/ProductMaster.h"
#include "game/model/master/ScriptCommandMaster.h"
#include "game/model/master/ScriptVarMaster.h"
#include "game/model/master/TalkMaster.h"
#include "game/model/master/TiledDropsMaster.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Client::Game::Model::Master;
using Client::Framework::Core::DateTime;
using Client::Game::Model::ItemInventoryModel;
using Client::Game::Model::ItemProduct;
using nlohmann::json;

// Parses the text and builds the table in one step; malformed JSON throws here, before any check
// runs.
template <typename Table> Table Build(const char* text)
{
    return Table(json::parse(text));
}

TEST(TableLookupTest, EquipmentIsFoundByItemIdAndItemZeroIsNone)
{
    const auto table = Build<EquipmentMaster>(R"([
      {"id":1,"itemId":0,"equipmentType":"Hat"},
      {"id":2,"itemId":501,"equipmentType":"Neck","effectType":"Life;Point","attachSlot":"neck;body","spriteName":"a;b"},
      {"id":501,"itemId":777,"equipmentType":"Hat","effectType":"None"}])");
    // The first row does carry itemId 0, yet the lookup gives null: zero stands for no equipment.
    EXPECT_EQ(table.Get(0), nullptr);
    ASSERT_NE(table.Get(501), nullptr);
    // The value 501 is the itemId of the second row and the id of the third. Getting id 2 proves
    // that the lookup goes by itemId.
    EXPECT_EQ(table.Get(501)->id, 2);
    const EquipmentModel& neck = *table.Get(501);
    EXPECT_EQ(neck.GetEquipmentType(), EquipmentModel::EquipmentType::Neck);
    EXPECT_EQ(neck.GetEffectType(), (std::vector{EquipmentModel::EffectType::Life, EquipmentModel::EffectType::Point}));
    EXPECT_EQ(neck.GetAttachSlot(), (std::vector<std::string>{"neck", "body"}));
    EXPECT_EQ(neck.GetSpriteName(), (std::vector<std::string>{"a", "b"}));
    // This row has no attachSlot, and the getter still returns one empty string rather than an
    // empty list, so callers cannot use empty() to detect a missing slot.
    EXPECT_EQ(table.Get(777)->GetAttachSlot(), (std::vector<std::string>{""}));
}

TEST(TableLookupTest, EnumerationTextsAreCaseSensitiveMemberNames)
{
    const auto items
        = Build<ItemMaster>(R"([{"id":10,"type":"Gem"},{"id":11,"type":"gem"},{"id":12,"type":"Equipment"}])");
    EXPECT_EQ(items.Get(10)->GetItemType(), ItemModel::ItemType::Gem);
    EXPECT_EQ(items.Get(12)->GetItemType(), ItemModel::ItemType::Equipment);
    // The row with "gem" was built without complaint; the wrong case shows up only when the type
    // is read.
    EXPECT_THROW((void)items.Get(11)->GetItemType(), std::invalid_argument);
    EXPECT_EQ(items.Get(13), nullptr);

    const auto params = Build<BattleParamMaster>(
        R"([{"id":1,"attribute":"Ice","attackType":"Magic","physDefence":3,"magicDefence":9},{"id":2,"attackType":"Slash"}])");
    const BattleParamModel& mage = *params.Get(1);
    EXPECT_EQ(mage.GetAttribute(), BattleParamModel::Attribute::Ice);
    // The argument selects the column: Phys reads physDefence, 3, and Magic reads magicDefence, 9.
    EXPECT_EQ(mage.Defeince(BattleParamModel::AttackType::Phys), 3);
    EXPECT_EQ(mage.Defeince(BattleParamModel::AttackType::Magic), 9);
    EXPECT_THROW((void)params.Get(2)->GetAttackType(), std::invalid_argument);
}

TEST(TableLookupTest, GachaFeaturedItemsAndOpenListInFileOrder)
{
    TestSupport::LogCapture quiet;
    Engine::World world;
    // Fixes the current time at noon on 1 June 2024, so that the open periods below give the same
    // answer on any day.
    Client::Framework::Core::DateTimeEx::SetDebugDateTime(DateTime{2024, 6, 1, 12, 0, 0, DateTime::Kind::Local});
    const auto table = Build<GachaMaster>(R"([
      {"id":1,"gachaId":7,"dispOrder":2,"displayItemId":"3;5","openAt":"2024/01/01 00:00:00","closeAt":"2024/12/31 23:59:59"},
      {"id":2,"gachaId":8,"dispOrder":9,"displayItemId":"","openAt":"2025/01/01 00:00:00","closeAt":"2025/12/31 23:59:59"},
      {"id":3,"gachaId":9,"dispOrder":1,"displayItemId":"4;x","openAt":"2024/05/01 00:00:00","closeAt":"2024/07/01 00:00:00"}])");
    EXPECT_EQ(table.Get(7)->GetDisplayItemIdList(), (std::vector<int>{3, 5}));
    // An empty text gives an empty list here, unlike GetAttachSlot, which returns a single empty
    // string.
    EXPECT_TRUE(table.Get(8)->GetDisplayItemIdList().empty());
    // One part that is not a number makes the whole call throw; the valid 4 before it is not
    // returned.
    EXPECT_THROW((void)table.Get(9)->GetDisplayItemIdList(), std::invalid_argument);
    std::vector<int> open;
    for (const GachaModel* gacha : table.GetOpenGachaList()) {
        open.push_back(gacha->gachaId);
    }
    // Gacha 8 opens in 2025 and is left out. The others stay in file order, 7 then 9, although
    // their dispOrder values are 2 and 1, so a caller that wants display order must sort.
    EXPECT_EQ(open, (std::vector<int>{7, 9}));
}

TEST(TableLookupTest, ListAndPairLookupsKeepFileOrder)
{
    const auto talks = Build<TalkMaster>(R"([
      {"id":1,"state":"Idle","sub_state":0},{"id":2,"state":"Jump","sub_state":2},
      {"id":3,"state":"Idle","sub_state":2},{"id":4,"state":"Idle","sub_state":1}])");
    // Reduces a list of records to their ids, so that content and order are compared together.
    auto ids = [](const auto& records) {
        std::vector<int> result;
        for (const auto* record : records) {
            result.push_back(record->id);
        }
        return result;
    };
    EXPECT_EQ(ids(talks.Where("Idle")), (std::vector<int>{1, 3, 4}));
    // The second argument narrows the match to one sub_state, leaving row 3 of the three Idle
    // rows.
    EXPECT_EQ(ids(talks.Where("Idle", 2)), (std::vector<int>{3}));
    EXPECT_TRUE(talks.Where("idle").empty());

    const auto bonuses = Build<LoginBonusMaster>(R"([
      {"id":1,"bonusId":1,"day":1,"productId":31},{"id":2,"bonusId":2,"day":1,"productId":90},
      {"id":3,"bonusId":1,"day":2,"productId":32}])");
    EXPECT_EQ(ids(bonuses.GetList(1)), (std::vector<int>{1, 3}));
    // The arguments are bonusId and then day. Bonus 2 has a row for day 1 only, so the next lookup
    // gives null.
    EXPECT_EQ(bonuses.Get(2, 1)->productId, 90);
    EXPECT_EQ(bonuses.Get(2, 2), nullptr);

    const auto vars
        = Build<ScriptVarMaster>(R"([{"id":1,"key":"b"},{"id":2,"key":"a"},{"id":3,"key":"b","value":"later"}])");
    EXPECT_EQ(vars.Keys(), (std::vector<std::string>{"b", "a", "b"}));
    // Keys keeps the repeated b, but Get returns the first row with that key, id 1, and not the
    // later id 3.
    EXPECT_EQ(vars.Get("b")->id, 1);
}

TEST(TableLookupTest, ScriptRowsAreReadByPositionNotById)
{
    const auto script
        = Build<ScriptCommandMaster>(R"([{"id":50,"command":"Label","arg1":"Start"},{"id":7,"command":"End"}])");
    // Position 0 returns the row whose id is 50, so the order of rows in the file is the order of
    // the script.
    EXPECT_EQ(script.Get(0)->id, 50);
    EXPECT_EQ(script.Get(1)->command, "End");
    // A position outside the table throws, on either side, where the lookups by id return null.
    EXPECT_THROW((void)script.Get(2), std::out_of_range);
    EXPECT_THROW((void)script.Get(-1), std::out_of_range);
}

TEST(TableLookupTest, DropsRememberEveryAnswer)
{
    const auto drops = Build<TiledDropsMaster>(R"([{"id":21,"color":1,"ability":0},{"id":24,"color":1,"ability":1}])");
    EXPECT_EQ(drops.Get(99), nullptr);
    // A miss is remembered as well: asking for 99 leaves an entry in dropsDict. The size is
    // therefore 2 after asking for 99 and 24, and does not reflect the number of rows.
    EXPECT_EQ(drops.dropsDict.count(99), 1u);
    EXPECT_EQ(drops.Get(24)->color, 1);
    EXPECT_EQ(drops.dropsDict.size(), 2u);
    EXPECT_EQ(drops.GetTiledIdByColorAndAbility(1, 1), 24);
    // No row has color 2, and the search reports that with -1 instead of throwing.
    EXPECT_EQ(drops.GetTiledIdByColorAndAbility(2, 0), -1);
}

TEST(ItemProductTest, RowsOfOneProductBecomeOneBundleInRowOrder)
{
    const auto products = Build<ProductMaster>(R"([
      {"id":1,"productId":7,"itemId":1,"count":2,"gemCost":5,"coinCost":9,"name":"","comment":"","thumbnail":"t"},
      {"id":2,"productId":8,"itemId":3,"count":1,"name":"other"},
      {"id":3,"productId":7,"itemId":4,"count":1,"gemCost":99,"name":"Pack","comment":"two items"},
      {"id":4,"productId":7,"itemId":5,"count":3,"name":"ignored"}])");
    const std::vector<const ProductModel*> rows = products.GetList(7);
    ASSERT_EQ(rows.size(), 3u);
    // The first row creates the bundle and supplies its product id and cost; the remaining rows
    // are added to it in order.
    ItemProduct product(*rows[0]);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        product.Add(*rows[i]);
    }
    EXPECT_EQ(product.productId, 7);
    // The cost comes from the first row: the 99 in a later row is ignored. That row has both a gem
    // and a coin cost, and only the gem cost is kept, so coinCost reads 0.
    EXPECT_EQ(product.gemCost, 5);
    EXPECT_EQ(product.coinCost, 0);
    EXPECT_EQ(product.thumbnail, "t");
    // The first row has an empty name, so the next non-empty one, Pack, fills it. Once set, it is
    // not replaced by the name in the last row.
    EXPECT_EQ(product.name, "Pack");
    EXPECT_EQ(product.comment, "two items");
    ASSERT_EQ(product.itemDataList.size(), 3u);
    EXPECT_EQ(product.itemDataList[0].itemId, 1);
    EXPECT_EQ(product.itemDataList[0].count, 2);
    EXPECT_EQ(product.itemDataList[1].itemId, 4);
    EXPECT_EQ(product.itemDataList[2].count, 3);
}

TEST(ItemInventoryModelTest, PeriodEndAndStoredForm)
{
    ItemInventoryModel entry(10, 3, "gift", 3);
    entry.createdAt = "2020/01/01 10:00:00";
    EXPECT_EQ(entry.GetEndedAt(), (DateTime{2020, 1, 4, 10, 0, 0}));
    entry.createdAt = "2020/02/27 23:30:00";
    // Adds three calendar days across a leap day: 28 February, 29 February, 1 March, with the time
    // of day unchanged.
    EXPECT_EQ(entry.GetEndedAt(), (DateTime{2020, 3, 1, 23, 30, 0}));
    entry.periodDay = 0;
    // A period of 0 days does not end at the creation time; it gives a fixed date far in the
    // future.
    EXPECT_EQ(entry.GetEndedAt(), (DateTime{2038, 1, 1, 0, 0, 0}));
    EXPECT_EQ(entry.ToString(), "itemId[10] count[3] comment[gift] createdAt[2020/02/27 23:30:00] periodDay[0]");

    // The creation time written now reads back as a date-time.
    const ItemInventoryModel fresh;
    EXPECT_NO_THROW((void)fresh.GetCreatedAt());
    // Any text can be assigned to createdAt; it is checked when GetCreatedAt parses it.
    entry.createdAt = "yesterday";
    EXPECT_THROW((void)entry.GetCreatedAt(), std::invalid_argument);

    const json stored = ItemInventoryModel(20, 100, "coins", 7);
    // These names are the stored form, so renaming one changes what previously saved entries must
    // contain to be read back.
    for (const char* member : {"itemId", "count", "comment", "createdAt", "periodDay"}) {
        EXPECT_TRUE(stored.contains(member)) << member;
    }
    const auto back = stored.get<ItemInventoryModel>();
    EXPECT_EQ(back.itemId, 20);
    EXPECT_EQ(back.periodDay, 7);
}

} // namespace
