// Feeds arbitrary text to the map reader and, when it reads, walks every
// query over every cell the way the cube road does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/format/StringFormat.h"
#include "framework/data/tiled/TiledData.h"
#include "framework/data/tiled/TiledLog.h"

using Client::Framework::Tiled::TiledData;
using Client::Framework::Tiled::TiledLog;

namespace {

// Queries per input are capped so a map that claims a large layer (and
// carries the data for it) does not turn into a slow unit.
constexpr long MaxCells = 1 << 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool silenced = [] {
        TiledLog::SetSink([](TiledLog::Level, const std::string&) {});
        TiledLog::SetDebugEnabled(true); // build the dump too
        Client::Framework::Core::StringFormat::SetLogCallback([](const std::string&) {});
        return true;
    }();
    (void)silenced;

    TiledData tiled;
    if (!tiled.LoadFromTextAsset(std::string_view(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    auto& map = *tiled.tiledMap;
    (void)map.Center();
    long budget = MaxCells;
    for (const auto& name : tiled.GetLayerNameList()) {
        const auto* layer = map.GetLayer(name);
        for (int y = -1; y <= layer->height && budget > 0; ++y) {
            for (int x = -1; x <= layer->width && budget > 0; ++x, --budget) {
                const int serial = map.GetSerialTileId(name, x, y);
                (void)map.GetTileId(name, x, y);
                if (auto* tileset = map.FindTileset(serial)) {
                    (void)tileset->GetSpriteName(serial);
                    (void)tileset->GetTileProperty(serial);
                }
            }
        }
        (void)tiled.GetIdList(name);
        (void)tiled.GetLayerPropertyString(name, "goal");
        (void)tiled.GetLayerPropertyInt(name, "goal");
        (void)tiled.GetLayerPropertyFloat(name, "goal");
    }
    for (const auto& name : map.GetTilesetNameList()) {
        (void)map.GetTileset(name)->GetSpriteName(0);
    }
    return 0;
}
