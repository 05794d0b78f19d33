/*
 * Checks the map model itself: how an editor file is read into layers and tilesets, and how the
 * serial number in a cell leads to a tileset and a tile number local to it. Many tests share one
 * editor fixture, a 4 x 3 map with two tilesets; others fill small maps by hand to reach states
 * that file does not have. Failed lookups answer with a marker value and log an assert line, so
 * the tests compare both.
 */
#include "framework/data/tiled/TiledMap.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "TiledLogCapture.h"

namespace {

using Client::Framework::Tiled::Layer;
using Client::Framework::Tiled::TiledBase;
using Client::Framework::Tiled::TiledMap;
using Client::Framework::Tiled::Tileset;

class TiledMapTest : public TiledLogCapture {
protected:
    std::unique_ptr<TiledMap> LoadEditorMap()
    {
        auto map = TiledBase::Load<TiledMap>(Fixture("stage_editor.json"));
        EXPECT_NE(map, nullptr);
        // Drops what loading logged, so tests see the lines of their own calls. A failed load is a
        // non-fatal failure here, which is why callers assert the pointer before using it.
        lines.clear();
        return map;
    }
};

TEST_F(TiledMapTest, ReadsTheMapAsTheEditorWritesIt)
{
    const auto map = LoadEditorMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width, 4);
    EXPECT_EQ(map->height, 3);
    EXPECT_EQ(map->tilewidth, 58);
    EXPECT_EQ(map->tileheight, 58);
    EXPECT_EQ(map->orientation, "orthogonal");
    EXPECT_EQ(map->version, 1);
    // Typed editor properties become text.
    EXPECT_EQ(map->properties.values,
        (std::map<std::string, std::string>{{"bgm", "548"}, {"night", "true"}, {"lift", "-2"}}));

    // Four layers but three names in the list below, since two layers are both called "deco".
    ASSERT_EQ(map->layers.size(), 4u);
    const Layer& markers = *map->layers[1];
    EXPECT_EQ(markers.type, "objectgroup");
    EXPECT_FALSE(markers.visible);
    EXPECT_FLOAT_EQ(markers.opacity, 0.5f);
    EXPECT_TRUE(markers.data.empty());
    // -1 means that there is no such cell, as in this layer without data; an existing but empty
    // cell gives 0.
    EXPECT_EQ(markers.GetSerialtileId(0, 0), -1);

    EXPECT_EQ(map->GetLayerNameList(), (std::vector<std::string>{"cube", "markers", "deco"}));
    EXPECT_EQ(map->GetTilesetNameList(), (std::vector<std::string>{"CubeTiledSheet", "ObjectSheet"}));

    const Tileset* objects = map->GetTileset("ObjectSheet");
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->firstgid, 65);
    EXPECT_EQ(objects->margin, 1);
    EXPECT_EQ(objects->spacing, 2);
    EXPECT_EQ(objects->image, "ObjectSheet.png");
    EXPECT_EQ(objects->imagewidth, 232);
    EXPECT_EQ(objects->imageheight, 116);
    EXPECT_EQ(objects->properties->GetString("layer", ""), "front");
    EXPECT_EQ(map->Center(), glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_TRUE(lines.empty());
}

TEST_F(TiledMapTest, CellsAreReadRowByRowFromTheTop)
{
    const auto map = LoadEditorMap();
    ASSERT_NE(map, nullptr);
    const Layer* cube = map->GetLayer("cube");
    ASSERT_NE(cube, nullptr);
    struct Cell {
        int x;
        int y;
        int serial;
    };
    // A cell sits at y * width + x, so (1, 1) is entry 1 * 4 + 1 = 5, which holds 64. Without a
    // check on x, (4, 0) would slip to entry 4, the first cell of the next row, and give 1 instead
    // of -1.
    for (const Cell& cell : std::vector<Cell>{{0, 0, 0}, {1, 0, 7}, {1, 1, 64}, {2, 1, 65}, {3, 2, 6}, // inside
             {4, 0, -1}, {0, 3, -1}, {-1, 0, -1}, {0, -1, -1}}) { // outside
        EXPECT_EQ(cube->GetSerialtileId(cell.x, cell.y), cell.serial) << cell.x << "," << cell.y;
        EXPECT_EQ(map->GetSerialTileId("cube", cell.x, cell.y), cell.serial) << cell.x << "," << cell.y;
    }
}

TEST_F(TiledMapTest, TileIdsAreLocalToTheOwningTileset)
{
    auto map = LoadEditorMap();
    ASSERT_NE(map, nullptr);
    // Local numbers here start at 0: 64 - 1 = 63 and 65 - 65 = 0. As 0 is a real tile, an empty
    // cell needs the separate value None.
    EXPECT_EQ(map->GetTileId("cube", 1, 1), 63); // 64: last tile of the first tileset
    EXPECT_EQ(map->GetTileId("cube", 2, 1), 0); // 65: first tile of the second
    EXPECT_EQ(map->GetTileId("cube", 0, 2), 0); // 1
    EXPECT_EQ(map->GetTileId("cube", 1, 0), 6); // 7
    EXPECT_EQ(map->GetTileId("cube", 0, 0), TiledMap::None); // empty cell
    EXPECT_EQ(map->GetTileId("cube", 4, 0), TiledMap::None); // outside
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(map->FindTileset(64), map->GetTileset("CubeTiledSheet"));
    EXPECT_EQ(map->FindTileset(65), map->GetTileset("ObjectSheet"));
    // The upper end of a tileset is not checked, so a number far beyond its tiles still belongs to
    // ObjectSheet.
    EXPECT_EQ(map->FindTileset(1000), map->GetTileset("ObjectSheet"));
}

TEST_F(TiledMapTest, FindTilesetAnswersARepeatedNumberFromItsCache)
{
    auto map = LoadEditorMap();
    ASSERT_NE(map, nullptr);
    Tileset* first = map->FindTileset(70);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "ObjectSheet");
    ASSERT_EQ(map->tilesetIdMap.count(70), 1u);

    // With the second tileset moved out of reach a fresh search would give
    // the first one; the remembered answer still comes back.
    first->firstgid = 1000;
    EXPECT_EQ(map->FindTileset(70), first);
    // 71 was not asked for before, so it is searched afresh and finds the first set, as the second
    // now starts at 1000. Changing firstgid after a lookup therefore leaves old answers for the
    // remembered numbers.
    EXPECT_EQ(map->FindTileset(71)->name, "CubeTiledSheet");
}

TEST_F(TiledMapTest, NumbersBelowEveryTilesetAreReported)
{
    TiledMap map;
    auto tileset = std::make_shared<Tileset>();
    tileset->name = "Late";
    tileset->firstgid = 5;
    map.tilesets.push_back(tileset);
    auto layer = std::make_shared<Layer>();
    layer->name = "cube";
    layer->width = 2;
    layer->height = 1;
    // With the tileset starting at 5, the number 3 belongs to no set, while 5 is its first tile
    // and gives 5 - 5 = 0.
    layer->data = {3, 5};
    map.layers.push_back(layer);
    map.Initialize();

    EXPECT_EQ(map.FindTileset(3), nullptr);
    EXPECT_EQ(map.GetTileId("cube", 0, 0), TiledMap::None);
    EXPECT_EQ(map.GetTileId("cube", 1, 0), 0);
    // One line comes from FindTileset and one from the call through GetTileId: a miss is not
    // remembered, so it is reported again on each lookup.
    EXPECT_EQ(Lines(Level::Assert),
        (std::vector<std::string>{"SerialTileId[3]に該当のTilesetが見つかりませんでした",
            "SerialTileId[3]に該当のTilesetが見つかりませんでした"}));
    EXPECT_TRUE(map.tilesetIdMap.count(3) == 0);
}

TEST_F(TiledMapTest, LaterLayerOfTheSameNameWins)
{
    const auto map = LoadEditorMap();
    ASSERT_NE(map, nullptr);
    // The values below belong to the second of the two layers named "deco". The earlier one stays
    // in the layer list but is not reached by name.
    const Layer* deco = map->GetLayer("deco");
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->GetSerialtileId(0, 0), 3);
    EXPECT_EQ(deco->x, -2);
    EXPECT_EQ(deco->y, 1);
    EXPECT_FLOAT_EQ(deco->opacity, 0.25f);
    EXPECT_EQ(map->GetLayerNameList().size(), 3u);
}

TEST_F(TiledMapTest, MissingNamesAreAssertedAndAnswerNothing)
{
    auto map = LoadEditorMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetLayer("road"), nullptr);
    EXPECT_EQ(map->GetTileset("RoadSheet"), nullptr);
    // A missing layer gives the same -1 as a cell outside the map, so the assert line is what
    // tells the two apart.
    EXPECT_EQ(map->GetSerialTileId("road", 0, 0), -1);
    EXPECT_EQ(map->GetTileId("road", 0, 0), TiledMap::None);
    // Each of the four calls logs exactly one line, in call order, including the two that go
    // through a layer to reach a tile.
    EXPECT_EQ(Lines(Level::Assert),
        (std::vector<std::string>{"TiledMap Layer[road]は定義されていません",
            "TiledMap Tileset[RoadSheet]は定義されていません", "TiledMap Layer[road]は定義されていません",
            "TiledMap Layer[road]は定義されていません"}));
}

TEST_F(TiledMapTest, SetTilesetReplacesInPlaceOrAppends)
{
    auto map = LoadEditorMap();
    ASSERT_NE(map, nullptr);
    // The replacement is a copy with equal contents, so the pointer comparison below is what shows
    // the exchange. The name keeps its place at the front of the list.
    auto replacement = std::make_shared<Tileset>(*map->GetTileset("CubeTiledSheet"));
    map->SetTileset("CubeTiledSheet", replacement);
    // This tileset is given no name before the call, yet the list shows "Extra", so the name
    // passed in is the one that counts.
    map->SetTileset("Extra", std::make_shared<Tileset>());
    EXPECT_EQ(map->GetTileset("CubeTiledSheet"), replacement.get());
    EXPECT_EQ(map->GetTilesetNameList(), (std::vector<std::string>{"CubeTiledSheet", "ObjectSheet", "Extra"}));
}

TEST_F(TiledMapTest, CenterUsesWholeTilesAndIsRemembered)
{
    TiledMap map;
    map.width = 5;
    map.height = 3;
    // Halves are cut to whole tiles: 5 / 2 gives 2 and 3 / 2 gives 1, not 2.5 and 1.5.
    EXPECT_EQ(map.Center(), glm::vec3(2.0f, 1.0f, 0.0f));
    // A fresh calculation would give 20 for this width. The old answer stays, so a map needs its
    // final size before the first call to Center.
    map.width = 40;
    EXPECT_EQ(map.Center(), glm::vec3(2.0f, 1.0f, 0.0f));

    // A zero centre is not remembered: it is worked out again.
    TiledMap empty;
    EXPECT_EQ(empty.Center(), glm::vec3(0.0f));
    empty.width = 9;
    // 9 / 2 is cut to 4, and the height is still 0.
    EXPECT_EQ(empty.Center(), glm::vec3(4.0f, 0.0f, 0.0f));
}

} // namespace
