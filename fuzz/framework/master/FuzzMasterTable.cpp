// libFuzzer target for the master-table builder: the first byte picks a
// table class, the rest is the table's JSON text. Building, and reading the
// built records back through their getters, may refuse the data but must
// never crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/data/LocalizationMaster.h"
#include "framework/data/RootMaster.h"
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

namespace {

using namespace Client::Game::Model::Master;

// Builds one of 23 master tables from fuzzed JSON and then reads it back. The entry point picks
// the table type and calls Build, which constructs the table, exercises the record functions the
// tables have in common and ends with Read. Overload resolution chooses the Read written for that
// table, or this empty one for a table without its own. Refusals are caught at two levels:
// Refusable absorbs them around single getters, Build around the whole table. Any other exception
// leaves the entry point, and the fuzzer reports it as a crash.
template <typename Table> void Read(const Table&) { }

// Wraps one call at a time, so a getter that refuses its value does not keep the remaining getters
// and records from being read. Only these two exception types count as a refusal; others pass
// through to Build.
template <typename Call> void Refusable(Call call)
{
    try {
        call();
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
}

// Only the type getter may refuse. The lookup uses an id the table itself holds and stands outside
// Refusable, so an invalid_argument or out_of_range from it counts as a crash.
void Read(const ItemMaster& table)
{
    for (const auto* item : table.GetAllRecord()) {
        Refusable([&] { (void)item->GetItemType(); });
        (void)table.Get(item->id);
    }
}

void Read(const EquipmentMaster& table)
{
    for (const auto* wearable : table.GetAllRecord()) {
        // The two enum getters are wrapped separately, so a bad equipment type still lets the
        // effect type be read. The calls after them get no such allowance.
        Refusable([&] { (void)wearable->GetEquipmentType(); });
        Refusable([&] { (void)wearable->GetEffectType(); });
        (void)wearable->GetAttachSlot();
        (void)wearable->GetSpriteName();
        (void)table.Get(wearable->itemId);
    }
}

void Read(const GachaMaster& table)
{
    for (const auto* gacha : table.GetAllRecord()) {
        Refusable([&] { (void)gacha->GetType(); });
        Refusable([&] { (void)gacha->GetDisplayItemIdList(); });
    }
}

void Read(const ScriptCommandMaster& table)
{
    // Goes one step past both ends: a count of 3 gives the indexes -1 to 3, and an empty table
    // still gets -1 and 0. The cast keeps the comparison signed; against an unsigned count, -1
    // would turn into a huge value and the loop would not start.
    for (int index = -1; index <= static_cast<int>(table.Count()); ++index) {
        Refusable([&] { (void)table.Get(index); });
    }
}

void Read(const TalkMaster& table)
{
    // Queries with pairs taken from the records, so the search runs on values the table contains,
    // however odd the input made them.
    for (const auto* talk : table.GetAllRecord()) {
        (void)table.Where(talk->state, talk->sub_state);
    }
}

void Read(const TiledDropsMaster& table)
{
    for (const auto* drop : table.GetAllRecord()) {
        (void)table.Get(drop->id);
        (void)table.GetTiledIdByColorAndAbility(drop->color, drop->ability);
    }
}

void Read(const BattleParamMaster& table)
{
    for (const auto* param : table.GetAllRecord()) {
        Refusable([&] { (void)param->GetAttribute(); });
        Refusable([&] { (void)param->GetAttackType(); });
    }
}

void Read(const Client::Framework::Localizations::LocalizationMaster& table)
{
    // The keys come from the input while the language stays the same for each lookup.
    for (const auto* text : table.GetAllRecord()) {
        (void)table.Get(text->key, "Japanese");
    }
}

// Construction sits inside the try as well, so a table that refuses its JSON ends here quietly and
// none of the reads below run.
template <typename Table> void Build(const nlohmann::json& list)
{
    try {
        const Table table(list);
        for (const auto* record : table.GetAllRecord()) {
            (void)table.GetRecord(record->DictionaryKey());
            (void)record->ToDict();
            (void)record->Clone();
        }
        // A Read overload for another table has to be declared above this template. The overloads
        // live in the unnamed namespace, where argument-dependent lookup does not search for these
        // types, so one declared further down would be passed over and the empty Read used without
        // any message.
        Read(table);
    } catch (const Client::Framework::Dao::Master::MasterTable::BuildError&) {
    } catch (const Client::Framework::Dao::Model::ModelBase::FieldError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte is the selector, so at least one is needed. A single byte leaves an empty
    // text, which the parser discards below.
    if (size < 1) {
        return 0;
    }
    // The last argument turns parse exceptions off: malformed text comes back as a discarded value
    // and is dropped before a table is chosen.
    const nlohmann::json list = nlohmann::json::parse(data + 1, data + size, nullptr, false);
    if (list.is_discarded()) {
        return 0;
    }
    // The divisor must equal the number of cases, 0 to 22. Byte 22 picks RootMaster, 23 wraps
    // round to ItemMaster, and 255 leaves 2, GachaMaster. Another table needs a case and a larger
    // divisor, which also changes the table that saved inputs with a first byte of 23 or more
    // select.
    switch (data[0] % 23) {
    case 0:
        Build<ItemMaster>(list);
        break;
    case 1:
        Build<EquipmentMaster>(list);
        break;
    case 2:
        Build<GachaMaster>(list);
        break;
    case 3:
        Build<GachaLotMaster>(list);
        break;
    case 4:
        Build<ShopMaster>(list);
        break;
    case 5:
        Build<ProductMaster>(list);
        break;
    case 6:
        Build<LoginBonusMaster>(list);
        break;
    case 7:
        Build<AreaClearBonusMaster>(list);
        break;
    case 8:
        Build<CubeItemMaster>(list);
        break;
    case 9:
        Build<BgItemMaster>(list);
        break;
    case 10:
        Build<CharaMaster>(list);
        break;
    case 11:
        Build<BattleParamMaster>(list);
        break;
    case 12:
        Build<ScriptCommandMaster>(list);
        break;
    case 13:
        Build<ScriptVarMaster>(list);
        break;
    case 14:
        Build<TalkMaster>(list);
        break;
    case 15:
        Build<TiledCellMaster>(list);
        break;
    case 16:
        Build<TiledObjectMaster>(list);
        break;
    case 17:
        Build<TiledDropsMaster>(list);
        break;
    case 18:
        Build<RecommendMaster>(list);
        break;
    case 19:
        Build<TestMaster>(list);
        break;
    case 20:
        Build<HogeMaster>(list);
        break;
    case 21:
        Build<Client::Framework::Localizations::LocalizationMaster>(list);
        break;
    case 22:
        Build<Client::Framework::Dao::Master::RootMaster>(list);
        break;
    default:
        break;
    }
    return 0;
}
