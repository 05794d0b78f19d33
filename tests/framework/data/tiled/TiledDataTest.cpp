/*
 * Follows a tile map from its resource path to the answers about its layers, and checks the log
 * lines written on the way. The fixture installs a text source that looks paths up in a string
 * map, while its base collects the log, so a test can compare results and messages together. Text
 * source, log sink and debug switch are static and outlive a test, which is why the fixture resets
 * them afterwards. The closing test works without the fixture to look at the default output.
 */
#include "framework/data/tiled/TiledData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TiledLogCapture.h"

namespace {

using Client::Framework::Tiled::TiledData;
using Client::Framework::Tiled::TiledLog;
using Client::Framework::Tiled::TiledMap;

// Stands in for the resource manager: texts loaded once from the fixture
// files, looked up by resource path.
class TiledDataTest : public TiledLogCapture {
protected:
    void SetUp() override
    {
        TiledLogCapture::SetUp();
        texts["Texts/Tiled/Stage/stage1"] = Fixture("stage_editor.json");
        texts["Texts/Tiled/Stage/stage2"] = Fixture("stage_objectform.json");
        // The layer claims 1 x 1 cells but brings an empty list, so one cell is expected and none
        // is there.
        texts["Texts/Tiled/Stage/broken"]
            = R"({"width":1, "height":1, "layers":[{"name":"cube", "width":1, "height":1, "data":[]}], "tilesets":[]})";
        // The source hands out a pointer into the fixture's own map, so the strings have to stay
        // in place while a load uses them. Null stands for an unknown path.
        TiledData::SetTextSource([this](const std::string& path) -> const std::string* {
            const auto found = texts.find(path);
            return found != texts.end() ? &found->second : nullptr;
        });
    }

    void TearDown() override
    {
        // The installed source holds a pointer to this fixture, which is destroyed after the test,
        // so it must be taken out here.
        TiledData::SetTextSource({});
        TiledLogCapture::TearDown();
    }

    std::map<std::string, std::string> texts;
};

TEST_F(TiledDataTest, LoadingWritesTheDumpOfEveryLayer)
{
    TiledData data;
    ASSERT_TRUE(data.LoadFromFile("Texts/Tiled/Stage/stage2"));
    // The dump is a header and then one line per row, with a comma after each number, so a 2 x 2
    // layer gives three lines.
    EXPECT_EQ(Lines(Level::Debug), (std::vector<std::string>{"Layer[cube] size(2, 2) --------------", "1,0,", "2,3,"}));

    lines.clear();
    ASSERT_TRUE(data.LoadFromFile("Texts/Tiled/Stage/stage1"));
    const auto dump = Lines(Level::Debug);
    ASSERT_EQ(dump.size(), 4u + 1u + 4u); // cube, markers (header only: no cells), deco
    EXPECT_EQ(dump[0], "Layer[cube] size(4, 3) --------------");
    EXPECT_EQ(dump[1], "0,7,7,0,");
    // Entry 0 is the header, so entry 3 is the third and last row of the layer.
    EXPECT_EQ(dump[3], "1,1,1,6,");
    EXPECT_EQ(dump[4], "Layer[markers] size(4, 3) --------------");
    EXPECT_EQ(dump[5], "Layer[deco] size(4, 3) --------------");
    EXPECT_EQ(dump[6], "3,0,0,0,");
    EXPECT_TRUE(Lines(Level::Assert).empty());
}

TEST_F(TiledDataTest, NoDumpIsBuiltWhileDebugLinesAreOff)
{
    // SetUp switched debug lines on, so they have to be switched off again here. A good load then
    // logs nothing at all.
    TiledLog::SetDebugEnabled(false);
    TiledData data;
    ASSERT_TRUE(data.LoadFromFile("Texts/Tiled/Stage/stage2"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(TiledDataTest, LayerQueries)
{
    TiledData data;
    ASSERT_TRUE(data.LoadFromFile("Texts/Tiled/Stage/stage1"));
    EXPECT_EQ(data.GetLayerNameList(), (std::vector<std::string>{"cube", "markers", "deco"}));
    // These are the numbers as the file stores them, counted on through all tilesets. The local
    // list below turns 65 into 65 - 65 + 1 = 1, because the second set starts at 65, and leaves 0
    // for an empty cell.
    EXPECT_EQ(data.GetSilialIdList("cube"), (std::vector<int>{0, 7, 7, 0, 1, 64, 65, 0, 1, 1, 1, 6}));
    // 1-based local ids: 64 is the 64th tile of the first set, 65 the first
    // of the second.
    EXPECT_EQ(data.GetIdList("cube"), (std::vector<int>{0, 7, 7, 0, 1, 64, 1, 0, 1, 1, 1, 6}));
    EXPECT_EQ(data.GetIdList("deco"), (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));

    EXPECT_EQ(data.GetLayerPropertyString("cube", "label"), std::optional<std::string>("first road"));
    EXPECT_EQ(data.GetLayerPropertyInt("cube", "goal"), 3);
    EXPECT_FLOAT_EQ(data.GetLayerPropertyFloat("cube", "scroll"), 3.5f);
    EXPECT_EQ(data.GetLayerPropertyString("cube", "absent"), std::nullopt);
    // A missing number answers 0 without a log line, so it looks the same as a stored 0; the text
    // form can tell the difference through its empty optional.
    EXPECT_EQ(data.GetLayerPropertyInt("cube", "absent"), 0);
    EXPECT_FLOAT_EQ(data.GetLayerPropertyFloat("cube", "absent"), 0.0f);
    EXPECT_TRUE(Lines(Level::Assert).empty());

    // A missing layer, unlike a missing property, is asserted on each query: three calls give
    // three lines.
    EXPECT_TRUE(data.GetSilialIdList("road").empty());
    EXPECT_EQ(data.GetLayerPropertyString("road", "label"), std::nullopt);
    EXPECT_EQ(data.GetLayerPropertyInt("road", "goal"), 0);
    EXPECT_EQ(Lines(Level::Assert).size(), 3u);
}

TEST_F(TiledDataTest, ObjectFormPropertiesAsThePartDescribes)
{
    TiledData data;
    ASSERT_TRUE(data.LoadFromFile("Texts/Tiled/Stage/stage2"));
    // Properties are reached at four levels in this test: map, layer, tileset and single tile.
    EXPECT_TRUE(data.tiledMap->properties.GetBool("night", false));
    EXPECT_EQ(data.GetLayerPropertyInt("cube", "goal"), 1);
    EXPECT_FLOAT_EQ(data.GetLayerPropertyFloat("cube", "speed"), 2.5f);
    const auto* tileset = data.tiledMap->GetTileset("CubeTiledSheet");
    ASSERT_NE(tileset, nullptr);
    EXPECT_EQ(tileset->properties->GetString("kind", ""), "road");
    ASSERT_NE(tileset->GetTileProperty(3), nullptr);
    EXPECT_EQ(tileset->GetTileProperty(3)->GetString("kind", ""), "goal");
}

TEST_F(TiledDataTest, MissingResourceIsLoggedAndAsserted)
{
    TiledData data;
    EXPECT_FALSE(data.LoadFromFile("Texts/Tiled/Stage/stage999"));
    EXPECT_EQ(Lines(Level::Log), (std::vector<std::string>{"Tiledファイル[Texts/Tiled/Stage/stage999]がありません"}));
    EXPECT_EQ(Lines(Level::Assert), (std::vector<std::string>{"Assert Failed!!"}));
    // Even after a failure there is a map object, an empty one, so the queries can still be
    // called.
    ASSERT_NE(data.tiledMap, nullptr);
    EXPECT_TRUE(data.GetLayerNameList().empty());

    // Without a text source every path is missing.
    TiledData::SetTextSource({});
    lines.clear();
    // The fixture still holds stage1, so the removed source is what makes this load fail.
    EXPECT_FALSE(data.LoadFromFile("Texts/Tiled/Stage/stage1"));
    EXPECT_EQ(Lines(Level::Assert), (std::vector<std::string>{"Assert Failed!!"}));
}

TEST_F(TiledDataTest, AFailedReadLeavesAnEmptyMapNotTheOldOne)
{
    TiledData data;
    ASSERT_TRUE(data.LoadFromFile("Texts/Tiled/Stage/stage1"));
    // The good load before this line gives a stale map the chance to show up; without it, an empty
    // result would prove little.
    lines.clear();
    EXPECT_FALSE(data.LoadFromFile("Texts/Tiled/Stage/broken"));
    EXPECT_EQ(Lines(Level::Assert), (std::vector<std::string>{"Assert Failed!!"}));
    ASSERT_EQ(Lines(Level::Error).size(), 1u);
    // The error names the place inside the JSON, here the cell list of the first layer.
    EXPECT_NE(Lines(Level::Error)[0].find("layers[0].data"), std::string::npos);
    EXPECT_TRUE(Lines(Level::Debug).empty());
    ASSERT_NE(data.tiledMap, nullptr);
    EXPECT_TRUE(data.GetLayerNameList().empty());
    EXPECT_EQ(data.tiledMap->GetTileId("cube", 0, 0), TiledMap::None);

    EXPECT_FALSE(data.LoadFromTextAsset("not json"));
    EXPECT_TRUE(data.GetIdList("cube").empty());
}

TEST(TiledLogDefault, WritesToStandardErrorWithoutDebugLines)
{
    // An empty sink brings back the default one, which writes the level in brackets before the
    // message.
    TiledLog::SetSink({});
    TiledLog::SetDebugEnabled(false);
    testing::internal::CaptureStderr();
    // Print logs at debug level, so its line must be missing from the captured text, while the
    // assert still gets through.
    TiledData::Print("dump line");
    TiledLog::Write(TiledLog::Level::Assert, "Assert Failed!!");
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output, "[assert] Assert Failed!!\n");
}

} // namespace
