/*
 * Feeds JSON text to TiledBase::Load<TiledMap> and checks both outcomes: a null map with one error
 * line that gives the path of the faulty member, or a map whose layers and tilesets can be
 * queried. MakeMap wraps three strings of members in a valid document, so a table case can spoil a
 * single member and leave the rest intact. The TiledLogCapture fixture supplies the captured log:
 * `lines` holds what was logged and Lines(level) picks one level out of it. A last group covers
 * input that is unusual but must still load.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TiledLogCapture.h"
#include "framework/data/tiled/TiledMap.h"

namespace {

using Client::Framework::Tiled::TiledBase;
using Client::Framework::Tiled::TiledMap;

// A valid map with one 2 x 1 tile layer; the cases below each break one
// thing in it. `{LAYER}`, `{TILESET}` and `{MAP}` are replaced by members.
std::string MakeMap(const std::string& mapMembers, const std::string& layerMembers, const std::string& tilesetMembers)
{
    // mapMembers goes in front of "layers", so it must end in a comma unless it is empty. The
    // other two strings close their object and must not end in one. Width, height and version are
    // already written here; a case that changes one of them spells out the whole document instead,
    // as otherwise the member would appear twice.
    return R"({"width":2, "height":1, "version":1, )" + mapMembers + R"("layers":[{"name":"cube", "type":"tilelayer", )"
        + layerMembers + R"(}], "tilesets":[{"name":"CubeTiledSheet", )" + tilesetMembers + "}]}";
}

// Two tile numbers for the 2 x 1 cells, so the data length equals width times height.
const std::string GoodLayer = R"("width":2, "height":1, "data":[1, 2])";
// The sheet's tile numbers start at 1, so tile number 2 has the local id 1.
const std::string GoodTileset = R"("firstgid":1)";

class TiledReaderTest : public TiledLogCapture { };

// Guards the table below: if the base document did not load, a case could fail for a reason other
// than the member it spoils.
TEST_F(TiledReaderTest, TheBaseFixtureReads)
{
    const auto map = TiledBase::Load<TiledMap>(MakeMap("", GoodLayer, GoodTileset));
    ASSERT_NE(map, nullptr);
    // Cell (1, 0) holds tile number 2, and 2 - firstgid 1 = local id 1.
    EXPECT_EQ(map->GetTileId("cube", 1, 0), 1);
    EXPECT_TRUE(lines.empty());
}

// Each text must give a null map and a single error, so the reader has to stop at the first fault
// it reports.
TEST_F(TiledReaderTest, BadInputFailsTheReadWithOneErrorLine)
{
    struct Case {
        std::string text;
        std::string reason; // part of the error line
    };
    // A reason is searched for as a substring, so it may leave out the start of the path or the
    // end of the sentence. Indices in paths count from zero: in [1, 2.5] the bad entry is data[1].
    // The width 3000000000 is above 2147483647, the largest 32-bit int, and 2147483649 is
    // 2147483648 + 1, that is tile 1 with the top bit set.
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {"{\"width\":2", "not valid JSON"},
        {"[1, 2]", "map is not a JSON object"},
        {R"({"height":1, "layers":[], "tilesets":[]})", "map.width is missing"},
        {R"({"width":2, "height":1, "tilesets":[]})", "map.layers is missing"},
        {R"({"width":2, "height":1, "layers":[]})", "map.tilesets is missing"},
        {R"({"width":2, "height":1, "layers":{}, "tilesets":[]})", "map.layers is not an array"},
        {MakeMap(R"("tilewidth":"58", )", GoodLayer, GoodTileset), "map.tilewidth is not an integer"},
        {MakeMap(R"("orientation":3, )", GoodLayer, GoodTileset), "map.orientation is not a string"},
        // Newer editors write the version as text; the model takes an int.
        {R"({"width":2, "height":1, "version":"1.10", "layers":[], "tilesets":[]})", "map.version is not an integer"},
        {R"({"width":-2, "height":1, "layers":[], "tilesets":[]})", "map.width is negative"},
        {R"({"width":2.0, "height":1, "layers":[], "tilesets":[]})", "map.width is not an integer"},
        {R"({"width":3000000000, "height":1, "layers":[], "tilesets":[]})",
            "map.width is not an integer within 32 bits"},
        {MakeMap(R"("properties":{"bgm":548}, )", GoodLayer, GoodTileset), "map.properties.bgm is not a string"},
        {MakeMap(R"("properties":[{"name":"bgm"}], )", GoodLayer, GoodTileset), "map.properties[0].value is missing"},
        {MakeMap(R"("properties":[{"value":"548"}], )", GoodLayer, GoodTileset), "map.properties[0].name is missing"},
        {MakeMap(R"("properties":"bgm", )", GoodLayer, GoodTileset), "map.properties is neither"},
        {MakeMap("", R"("width":2, "height":1, "data":[1])", GoodTileset), "layers[0].data has 1 tile numbers"},
        {MakeMap("", R"("width":2, "height":1)", GoodTileset), "layers[0].data is missing"},
        {MakeMap("", R"("height":1, "data":[1, 2])", GoodTileset), "layers[0].width is missing"},
        {MakeMap("", R"("width":2, "height":-1, "data":[1, 2])", GoodTileset), "layers[0].height is negative"},
        {MakeMap("", R"("width":2, "height":1, "data":[1, 2.5])", GoodTileset),
            "layers[0].data[1] is not a tile number"},
        // A horizontally flipped tile sets the top bit.
        {MakeMap("", R"("width":2, "height":1, "data":[1, 2147483649])", GoodTileset),
            "layers[0].data[1] is not a tile number within 32 bits"},
        {MakeMap("", R"("width":2, "height":1, "encoding":"base64", "data":"AQAAAAIAAAA=")", GoodTileset),
            "layers[0].data is not an array"},
        {MakeMap("", R"("width":2, "height":1, "data":[1, 2], "visible":1)", GoodTileset),
            "layers[0].visible is not a bool"},
        {MakeMap("", R"("width":2, "height":1, "data":[1, 2], "opacity":"1")", GoodTileset),
            "layers[0].opacity is not a number"},
        {R"({"width":2, "height":1, "layers":[{"type":"tilelayer", "width":0, "height":0, "data":[]}], "tilesets":[]})",
            "layers[0].name is missing"},
        {R"({"width":2, "height":1, "layers":[7], "tilesets":[]})", "layers[0] is not an object"},
        {MakeMap("", GoodLayer, R"("margin":1)"), "tilesets[0].firstgid is missing"},
        {MakeMap("", GoodLayer, R"("firstgid":0)"), "tilesets[0].firstgid is not positive"},
        {MakeMap("", GoodLayer, R"("firstgid":1, "imagewidth":-64)"), "tilesets[0].imagewidth is negative"},
        {MakeMap("", GoodLayer, R"("firstgid":1, "tileproperties":{"0":{"hp":3}})"),
            "tilesets[0].tileproperties.0.hp is not a string"},
        {MakeMap("", GoodLayer, R"("firstgid":1, "tiles":[{"properties":[]}])"), "tilesets[0].tiles[0].id is missing"},
        {R"({"width":2, "height":1, "layers":[], "tilesets":[{"firstgid":1, "source":"cubes.tsx"}]})",
            "tilesets[0] refers to an external tileset"},
    };
    for (const auto& c : cases) {
        // The capture adds up over the whole test; without this the second case would already
        // count two errors.
        lines.clear();
        EXPECT_EQ(TiledBase::Load<TiledMap>(c.text), nullptr) << c.text;
        const auto errors = Lines(Level::Error);
        // An ASSERT, because the next line reads errors[0]; it also ends the loop at the first
        // case with a wrong count.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << "expected: " << c.reason << "\n got: " << errors[0];
    }
}

TEST_F(TiledReaderTest, LenientWhereTheFormatAllows)
{
    // Unknown members are ignored, object layers need no data, opacity may
    // be an integer, a huge opacity saturates instead of overflowing, extra
    // data beyond width x height is kept, and the old object form of
    // "tiles" (images only) is skipped.
    const std::string text = R"({"width":2, "height":1, "renderorder":"right-down", "infinite":false,
        "layers":[
          {"name":"cube", "width":2, "height":1, "data":[1, 2, 3], "opacity":1, "id":7},
          {"name":"objects", "type":"objectgroup", "width":2, "height":1, "objects":[], "opacity":1e300},
          {"name":"picture", "type":"imagelayer", "image":"sky.png", "opacity":-1e300}],
        "tilesets":[{"name":"CubeTiledSheet", "firstgid":1, "tilecount":64, "tiles":{"0":{"image":"a.png"}}}]})";
    const auto map = TiledBase::Load<TiledMap>(text);
    // The log may be empty even if the load failed, so it is checked before its first entry is put
    // in the message.
    ASSERT_NE(map, nullptr) << (lines.empty() ? "" : lines[0].second);
    const auto* cube = map->GetLayer("cube");
    ASSERT_NE(cube, nullptr);
    // This layer has no "type" member; that is accepted and reads as an empty string.
    EXPECT_EQ(cube->type, "");
    EXPECT_EQ(cube->data.size(), 3u);
    EXPECT_FLOAT_EQ(cube->opacity, 1.0f);
    // A float ends near 3.4e38, so 1e300 becomes infinity. For -1e300 only the sign is checked.
    EXPECT_TRUE(std::isinf(map->GetLayer("objects")->opacity));
    EXPECT_LT(map->GetLayer("picture")->opacity, 0.0f);
    // The layer has a size but no data. The cell lies within its 2 x 1 bounds and still has no
    // tile, so the lookup must not index the empty data.
    EXPECT_EQ(map->GetSerialTileId("objects", 0, 0), -1);
    EXPECT_EQ(map->GetTileId("objects", 0, 0), TiledMap::None);
    // The pointer is dereferenced without a check: a tileset without tile properties still has a
    // table, an empty one.
    EXPECT_TRUE(map->GetTileset("CubeTiledSheet")->tileproperties->empty());
}

// Zero is a valid size and empty arrays are valid members; the table above refuses negative sizes
// and missing arrays.
TEST_F(TiledReaderTest, EmptyMapReads)
{
    const auto map = TiledBase::Load<TiledMap>(R"({"width":0, "height":0, "layers":[], "tilesets":[]})");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->GetLayerNameList().empty());
    // With no tilesets no tile number has an owner, and the search gives null.
    EXPECT_EQ(map->FindTileset(1), nullptr);
}

} // namespace
