/*
 * Checks how one JSON object becomes a typed record, how a JSON list becomes a keyed table, and
 * how the manager registers such tables from text. The record and table tests work on plain
 * objects; the registration tests run on the MasterWorld fixture, because the heap behind the
 * manager is shared by the process and must start empty. The way a failure shows depends on the
 * level: building a record or a table throws, while registering a table answers false and logs a
 * line.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FruitTables.h"
#include "MasterTestSupport.h"
#include "framework/data/Heap.h"
#include "framework/data/MasterManager.h"

namespace {

using Client::Framework::Dao::Heap;
using Client::Framework::Dao::MasterManager;
using Client::Framework::Dao::Master::MasterTable;
using Client::Framework::Dao::Model::ModelBase;
using nlohmann::json;
using Tests::Master::FruitMaster;
using Tests::Master::FruitModel;

// A refused member throws out of this helper, so callers pass members that convert; the refused
// ones are tested on a record directly.
FruitModel Fruit(const json& members)
{
    FruitModel fruit;
    fruit.Initialize(members);
    return fruit;
}

TEST(ModelBaseTest, MembersFillFieldsOfTheSameNameOnly)
{
    // "colour" and "Price" must be passed over without an error. If names were matched without
    // regard to case, 999 could overwrite the 120 that the check on price expects.
    const FruitModel fruit = Fruit({{"id", 7}, {"name", "apple"}, {"price", 120}, {"weight", 0.25}, {"fresh", true},
        {"colour", "red"}, {"Price", 999}});
    EXPECT_EQ(fruit.id, 7);
    EXPECT_EQ(fruit.name, "apple");
    EXPECT_EQ(fruit.price, 120);
    EXPECT_FLOAT_EQ(fruit.weight, 0.25f);
    EXPECT_TRUE(fruit.fresh);

    // A capitalised "Id" names no field: the record keeps -1 and its key.
    FruitModel unnamed = Fruit({{"Id", 3}, {"name", "pear"}});
    EXPECT_EQ(unnamed.id, -1);
    EXPECT_EQ(unnamed.DictionaryKey(), "-1");
}

TEST(ModelBaseTest, ValueConversions)
{
    struct Case {
        const char* what;
        json members;
        bool accepted;
    };
    // Both JSON integer kinds are tried beyond the range of int: 1 << 40 is stored signed and
    // would turn into 0 if its low 32 bits were kept, the largest unsigned value would turn into
    // -1. Likewise 1e300 fits the double that JSON holds but not a float, which ends near 3.4e38.
    const std::vector<Case> cases = {
        {"int from integer", {{"price", -5}}, true},
        {"int from numeric text", {{"price", "42"}}, true},
        {"int from signed text", {{"price", "+42"}}, true},
        {"int from text with letters", {{"price", "42x"}}, false},
        {"int from empty text", {{"price", ""}}, false},
        {"int out of range", {{"price", std::int64_t{1} << 40}}, false},
        {"int from large unsigned", {{"price", std::numeric_limits<std::uint64_t>::max()}}, false},
        {"int from null", {{"price", nullptr}}, false},
        {"int from list", {{"price", json::array({1})}}, false},
        {"int from fraction", {{"price", 1.5}}, false},
        {"id from text", {{"id", "9"}}, true},
        {"float from integer", {{"weight", 2}}, true},
        {"float from text", {{"weight", "2"}}, false},
        {"float beyond float", {{"weight", 1e300}}, false},
        {"string from number", {{"name", 12}}, true},
        {"string from bool", {{"name", false}}, true},
        {"string from object", {{"name", json::object()}}, false},
        {"bool from bool", {{"fresh", false}}, true},
        {"bool from integer", {{"fresh", 1}}, false},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps a value set by one case out of the next.
        FruitModel fruit;
        if (c.accepted) {
            EXPECT_NO_THROW(fruit.Initialize(c.members)) << c.what;
        } else {
            EXPECT_THROW(fruit.Initialize(c.members), ModelBase::FieldError) << c.what;
        }
    }
    // The table above proves acceptance, these lines prove the result. Note that a bool becomes
    // "True" with a capital, unlike its JSON spelling.
    EXPECT_EQ(Fruit({{"price", "42"}}).price, 42);
    EXPECT_EQ(Fruit({{"name", 12}}).name, "12");
    EXPECT_EQ(Fruit({{"name", 0.5}}).name, "0.5");
    EXPECT_EQ(Fruit({{"name", true}}).name, "True");
}

TEST(ModelBaseTest, CloneCarriesEveryFieldIntoANewRecordOfTheSameType)
{
    const FruitModel fruit = Fruit({{"id", 4}, {"name", "fig"}, {"price", 80}, {"weight", 0.5}, {"fresh", true}});
    // The weight 0.5 has an exact binary form, so it compares equal after its trip through a float
    // field; 0.1 would come back as a slightly different double.
    const json dict = fruit.ToDict();
    EXPECT_EQ(dict, json({{"id", 4}, {"name", "fig"}, {"price", 80}, {"weight", 0.5}, {"fresh", true}}));

    const std::unique_ptr<ModelBase> copy = fruit.Clone();
    // Clone hands back the base type, so the cast is what proves that the copy is a FruitModel.
    // The last check proves that it is a separate object.
    const auto* typed = dynamic_cast<const FruitModel*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->ToDict(), dict);
    EXPECT_NE(typed, &fruit);
}

TEST(MasterBaseTest, RecordsKeepFileOrderAndAreFoundByKey)
{
    // The ids 30, 10, 20 are out of order on purpose of the check: a table sorted by id or key
    // would list a, b, c instead of c, a, b.
    const FruitMaster table(json::parse(R"([{"id":30,"name":"c"},{"id":10,"name":"a"},{"id":20,"name":"b"}])"));
    std::vector<std::string> names;
    for (const FruitModel* fruit : table.GetAllRecord()) {
        names.push_back(fruit->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "b"}));
    // Keys are text, so the record with the number 10 is looked up as "10". An unknown key answers
    // null and does not throw.
    ASSERT_NE(table.GetRecord("10"), nullptr);
    EXPECT_EQ(table.GetRecord("10")->name, "a");
    EXPECT_EQ(table.GetRecord("11"), nullptr);
    EXPECT_EQ(table.Where("anything", 1), nullptr);
}

TEST(MasterBaseTest, BadListsFailToBuild)
{
    EXPECT_THROW(FruitMaster(json::parse(R"([{"id":1},{"id":2},{"id":1}])")), MasterTable::BuildError);
    EXPECT_THROW(FruitMaster(json::parse(R"([{"id":1},5])")), MasterTable::BuildError);
    EXPECT_THROW(FruitMaster(json::parse(R"({"id":1})")), MasterTable::BuildError);
    // A member that cannot be converted leaves the table's constructor as the record's own
    // FieldError, so code that builds tables has to handle more than BuildError.
    EXPECT_THROW(FruitMaster(json::parse(R"([{"id":1,"price":"cheap"}])")), ModelBase::FieldError);
    // Two records without an id share the key "-1".
    EXPECT_THROW(FruitMaster(json::parse(R"([{"name":"a"},{"name":"b"}])")), MasterTable::BuildError);
}

TEST(MasterBaseTest, FullClassNameIsTheDictionaryKey)
{
    // An empty list is a valid table without records.
    FruitMaster table(json::array());
    EXPECT_EQ(table.DictionaryKey(), "Tests.Master.FruitMaster");
}

// Gives each registration test an empty heap, so a short name taken by an earlier test is free
// again. The base SetUp has to run first, since it opens the stores and resets the heap before the
// fruit tables are registered.
class CreateHeapTest : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        Tests::Master::RegisterFruitTables();
    }
    MasterManager& manager() { return MasterManager::Instance(); }
};

TEST_F(CreateHeapTest, RegistersUnderTheShortNameAndKeepsTheFirstTable)
{
    EXPECT_EQ(MasterManager::Get<FruitMaster>(), nullptr);
    EXPECT_TRUE(manager().CreateHeap("FruitMaster", R"([{"id":1,"name":"first"}])", Tests::Master::Namespace));
    EXPECT_TRUE(log->Has("Set:FruitMaster"));
    ASSERT_NE(MasterManager::Get<FruitMaster>(), nullptr);

    // This text is valid by itself, so the taken name is what makes the call fail. The record
    // still reads "first" afterwards, so a refused call replaces nothing.
    EXPECT_FALSE(manager().CreateHeap("FruitMaster", R"([{"id":1,"name":"second"}])", Tests::Master::Namespace));
    EXPECT_TRUE(log->Has("MasterName[FruitMaster] がすでに登録されています"));
    EXPECT_EQ(MasterManager::Get<FruitMaster>()->GetRecord("1")->name, "first");
}

TEST_F(CreateHeapTest, BadTablesAreSkippedWithTheirLogLine)
{
    // A null line means that the test checks just the level and the start of the message, as for
    // the cut-off JSON and the text in a bool field.
    struct Case {
        const char* name;
        const char* json;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"FruitMaster", R"([{"id":1},{"id":1}])", "CreateHeap failed:FruitMaster / the key 1 is used twice"},
        {"FruitMaster", R"({"id":1})", "CreateHeap failed:FruitMaster / the JSON is not a list"},
        {"FruitMaster", R"([{"id":1,)", nullptr},
        {"FruitMaster", R"([{"id":1,"fresh":"yes"}])", nullptr},
        {"AppleMaster", R"([])",
            "AppleMaster Classが定義されてない、もしくはnamespaceが違います![Tests.Master.AppleMaster]"},
    };
    for (const Case& c : cases) {
        // Several cases share the same message prefix, so a line left from one case could satisfy
        // the check of the next.
        log->Clear();
        EXPECT_FALSE(manager().CreateHeap(c.name, c.json, Tests::Master::Namespace)) << c.json;
        EXPECT_FALSE(Heap::Instance().HasKey(c.name)) << c.json;
        if (c.line) {
            EXPECT_TRUE(log->Has(c.line)) << c.json;
        } else {
            // Searching backwards from position 0 can match at the very start alone, which makes
            // this rfind a starts-with test.
            EXPECT_TRUE(std::any_of(log->lines.begin(), log->lines.end(), [](const auto& line) {
                return line.first == Engine::Log::Level::Error
                    && line.second.rfind("CreateHeap failed:FruitMaster / ", 0) == 0;
            })) << c.json;
        }
    }
    // The table is still free for a good registration afterwards.
    EXPECT_TRUE(manager().CreateHeap("FruitMaster", "[]", Tests::Master::Namespace));
}

} // namespace
