/*
 * Checks how tile metadata is read: Property turns stored text into typed values, and Tileset maps
 * a tile number to a sprite name and to the properties of that tile. Tile numbers count across the
 * whole map, and a tileset subtracts its firstgid to get the local id under which overrides are
 * kept. TilesetData replaces both lookups with its own behaviour, and the last test installs one
 * in a map to show that it is reached through a Tileset pointer. The tileset tests share a fixture
 * that loads a stage file.
 */
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TiledLogCapture.h"
#include "framework/data/tiled/Property.h"
#include "framework/data/tiled/TiledMap.h"
#include "framework/data/tiled/Tileset.h"
#include "framework/data/tiled/TilesetData.h"

namespace {

using Client::Framework::Tiled::Property;
using Client::Framework::Tiled::TiledBase;
using Client::Framework::Tiled::TiledMap;
using Client::Framework::Tiled::Tileset;
using Client::Game::Model::Tiled::TilesetData;

class PropertyTest : public TiledLogCapture { };

TEST_F(PropertyTest, TypedGettersReadTextAndFallBackToTheDefault)
{
    Property property;
    // The same texts are read through several getters below, so one entry can be valid for one
    // type and not for another: "12" is an int and a float, "2.5" is used as a float.
    for (const auto& [key, text] : std::map<std::string, std::string>{{"one", "1"}, {"true", "true"}, {"zero", "0"},
             {"int", "12"}, {"negative", "-3"}, {"padded", " 7 "}, {"plus", "+4"}, {"float", "2.5"},
             {"fraction", "1.5"}, {"word", "abc"}, {"empty", ""}}) {
        property.Set(key, text);
    }

    // Where the key exists, the default is the opposite of the expected result, so a getter that
    // fell back to it would be noticed.
    EXPECT_TRUE(property.GetBool("one", false));
    EXPECT_FALSE(property.GetBool("true", true)); // only "1" is true
    EXPECT_FALSE(property.GetBool("zero", true));
    EXPECT_TRUE(property.GetBool("absent", true));

    EXPECT_EQ(property.GetInt("int", 0), 12);
    EXPECT_EQ(property.GetInt("negative", 0), -3);
    EXPECT_EQ(property.GetInt("padded", 0), 7);
    EXPECT_EQ(property.GetInt("plus", 0), 4);
    EXPECT_EQ(property.GetInt("absent", 9), 9);
    // Neither a missing key nor a bool text other than "1" is an error, so nothing has been logged
    // yet.
    EXPECT_TRUE(lines.empty());

    EXPECT_FLOAT_EQ(property.GetFloat("float", 0.0f), 2.5f);
    EXPECT_FLOAT_EQ(property.GetFloat("int", 0.0f), 12.0f);
    EXPECT_FLOAT_EQ(property.GetFloat("absent", 0.5f), 0.5f);

    EXPECT_EQ(property.GetString("word", "x"), "abc");
    // Empty text is a value like any other here; the default is only for a missing key.
    EXPECT_EQ(property.GetString("empty", "x"), "");
    EXPECT_EQ(property.GetString("absent", "x"), "x");

    // Text that does not parse gives the default and says why.
    EXPECT_EQ(property.GetInt("fraction", 5), 5);
    // Unlike GetString, the number getters treat empty text as a failure. "1.5" above is not cut
    // to 1 either.
    EXPECT_EQ(property.GetInt("word", 5), 5);
    EXPECT_EQ(property.GetInt("empty", 5), 5);
    EXPECT_FLOAT_EQ(property.GetFloat("word", 0.25f), 0.25f);
    // One line for each failed parse: three from GetInt and one from GetFloat.
    EXPECT_EQ(Lines(Level::Error).size(), 4u);
}

class TilesetTest : public TiledLogCapture {
protected:
    // Loaded anew for each test, since gtest builds a new fixture object every time, so names set
    // in one test do not reach the next. It may be null, hence the ASSERT at the start of each
    // test.
    std::unique_ptr<TiledMap> map = TiledBase::Load<TiledMap>(Fixture("stage_editor.json"));
};

TEST_F(TilesetTest, SpriteNamesUseTheLocalIdUnlessOverridden)
{
    ASSERT_NE(map, nullptr);
    Tileset& cubes = *map->GetTileset("CubeTiledSheet");
    // 3 - firstgid 1 = 2; for the other sheet 65 - 65 = 0.
    EXPECT_EQ(cubes.GetSpriteName(3), "CubeTiledSheet_2");
    EXPECT_EQ(map->GetTileset("ObjectSheet")->GetSpriteName(65), "ObjectSheet_0");

    // Overrides are set by local id but read by tile number, so id 2 is read back as 3.
    cubes.SetSpriteName(2, "cube_goal");
    cubes.SetSpriteName(std::map<int, std::string>{{0, "cube_plain"}, {5, "cube_red"}});
    // A further table is merged into the overrides: id 5 is replaced, while ids 0 and 2 keep their
    // names.
    cubes.SetSpriteName(std::map<int, std::string>{{5, "cube_blue"}});
    EXPECT_EQ(cubes.GetSpriteName(3), "cube_goal");
    EXPECT_EQ(cubes.GetSpriteName(1), "cube_plain");
    EXPECT_EQ(cubes.GetSpriteName(6), "cube_blue");
    EXPECT_EQ(cubes.GetSpriteName(2), "CubeTiledSheet_1");
}

TEST_F(TilesetTest, TilePropertiesFromBothEditorForms)
{
    ASSERT_NE(map, nullptr);
    const Tileset& cubes = *map->GetTileset("CubeTiledSheet");
    const Property* goal = cubes.GetTileProperty(6); // local id 5, from "tiles"
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->GetString("kind", ""), "goal");
    // Tile number 5 is local id 4, which has no properties. The result is null, not an empty
    // Property, so callers must check it.
    EXPECT_EQ(cubes.GetTileProperty(5), nullptr);

    const Property* first = map->GetTileset("ObjectSheet")->GetTileProperty(65); // from "tileproperties"
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInt("hp", 0), 3);
}

TEST_F(TilesetTest, CopySharesPropertiesButNotSpriteOverrides)
{
    ASSERT_NE(map, nullptr);
    Tileset& original = *map->GetTileset("ObjectSheet");
    original.SetSpriteName(0, "zombie");
    Tileset copy(original);
    EXPECT_EQ(copy.name, "ObjectSheet");
    EXPECT_EQ(copy.firstgid, 65);
    EXPECT_EQ(copy.spacing, 2);
    EXPECT_EQ(copy.GetSpriteName(65), "zombie");

    // These compare pointers, not contents: both tilesets refer to the same objects, so the write
    // below through the copy shows in the original.
    EXPECT_EQ(copy.properties, original.properties);
    EXPECT_EQ(copy.tileproperties, original.tileproperties);
    copy.properties->Set("layer", "back");
    EXPECT_EQ(original.properties->GetString("layer", ""), "back");

    // The override set before copying came along, but the table itself is separate from here on.
    copy.SetSpriteName(0, "runner");
    EXPECT_EQ(original.GetSpriteName(65), "zombie");
}

TEST_F(TilesetTest, TilesetDataNamesFromItsOwnTable)
{
    ASSERT_NE(map, nullptr);
    auto data = std::make_shared<TilesetData>(*map->GetTileset("CubeTiledSheet"));
    // The keys are tile numbers, not local ids: key 1 is read back with GetSpriteName(1). A second
    // call replaces the table instead of merging, unlike SetSpriteName on a Tileset.
    data->Initialize({{1, "plain"}, {6, "goal"}});
    data->Initialize({{1, "road"}, {2, "wall"}});
    EXPECT_EQ(data->GetSpriteName(1), "road");
    EXPECT_EQ(data->GetSpriteName(6), ""); // replaced table
    EXPECT_EQ(data->firstgid, 1);
    EXPECT_EQ(data->GetTileProperty(6), nullptr); // although the copied tileset has one

    // Installed in a map, lookups reach the override through the base.
    map->SetTileset("CubeTiledSheet", data);
    const Tileset* installed = map->GetTileset("CubeTiledSheet");
    // The plain Tileset lookup would give "CubeTiledSheet_1", so "wall" shows that the call is
    // virtual.
    EXPECT_EQ(installed->GetSpriteName(2), "wall");
    EXPECT_EQ(installed->GetTileProperty(6), nullptr);
}

} // namespace
