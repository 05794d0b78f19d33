/*
 * Indexes a map's layers and tilesets by name and resolves a cell of a named layer to a tile
 * number or a local id. Each lookup is paired with a list of names, because an unordered map does
 * not keep file order. Initialize() must run after `layers` and `tilesets` are filled, or the name
 * lookups find nothing.
 */
#include "framework/data/tiled/TiledMap.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "framework/core/format/StringFormat.h"
#include "framework/data/tiled/TiledLog.h"

namespace Client::Framework::Tiled {

namespace {

// Keeps a lookup and its name list in step. Entries named A, B, A give the order A, B, with A
// leading to the third entry.
template <typename T>
void Put(std::unordered_map<std::string, std::shared_ptr<T>>& lookup, std::vector<std::string>& order,
    const std::string& name, std::shared_ptr<T> entry)
{
    const auto [slot, added] = lookup.insert_or_assign(name, std::move(entry));
    (void)slot;
    // `added` is false when an existing name was overwritten, so a name is not listed twice.
    if (added) {
        order.push_back(name);
    }
}

} // namespace

void TiledMap::Initialize()
{
    // Clearing first lets a repeated call rebuild from the base lists without stale names.
    layerList.clear();
    tilesetList.clear();
    layerNameOrder.clear();
    tilesetNameOrder.clear();
    for (const auto& layer : layers) {
        if (layer) {
            Put(layerList, layerNameOrder, layer->name, layer);
        }
    }
    for (const auto& tileset : tilesets) {
        if (tileset) {
            Put(tilesetList, tilesetNameOrder, tileset->name, tileset);
        }
    }
}

Layer* TiledMap::GetLayer(const std::string& name) const
{
    const auto found = layerList.find(name);
    if (found == layerList.end() || !found->second) {
        TiledLog::Write(
            TiledLog::Level::Assert, Core::StringFormat::Format("TiledMap Layer[{0}]は定義されていません", name));
        return nullptr;
    }
    // The pointer is borrowed: it lasts only while some shared owner keeps the layer.
    return found->second.get();
}

Tileset* TiledMap::GetTileset(const std::string& name) const
{
    const auto found = tilesetList.find(name);
    if (found == tilesetList.end() || !found->second) {
        TiledLog::Write(
            TiledLog::Level::Assert, Core::StringFormat::Format("TiledMap Tileset[{0}]は定義されていません", name));
        return nullptr;
    }
    return found->second.get();
}

// Changes only the name lookup, not `tilesets`, so a later Initialize() discards the entry. A null
// tileset is stored and its name listed, yet GetTileset reports it as missing.
void TiledMap::SetTileset(const std::string& name, std::shared_ptr<Tileset> tileset)
{
    Put(tilesetList, tilesetNameOrder, name, std::move(tileset));
}

std::vector<std::string> TiledMap::GetLayerNameList() const
{
    return layerNameOrder;
}

std::vector<std::string> TiledMap::GetTilesetNameList() const
{
    return tilesetNameOrder;
}

int TiledMap::GetSerialTileId(const std::string& layerName, int x, int y) const
{
    const Layer* layer = GetLayer(layerName);
    return layer != nullptr ? layer->GetSerialtileId(x, y) : -1;
}

// Not const, because FindTileset remembers its answers in the map.
int TiledMap::GetTileId(const std::string& layerName, int x, int y)
{
    const Layer* layer = GetLayer(layerName);
    if (layer == nullptr || x < 0 || y < 0 || x >= layer->width || y >= layer->height) {
        return None;
    }
    // 0 is the empty cell; no tileset starts at or below a negative number.
    const int serialTileId = layer->GetSerialtileId(x, y);
    if (serialTileId <= 0) {
        return None;
    }
    const Tileset* tileset = FindTileset(serialTileId);
    if (tileset == nullptr) {
        return None;
    }
    // A hand-built tileset may start below 1; keep the answer an int.
    const std::int64_t localId = tileset->LocalId(serialTileId);
    // Number 7 in a tileset starting at 5 gives 2. Number 2147483647 in one starting at -1 would
    // give 2147483648, which does not fit, so the answer is `None`.
    return localId <= std::numeric_limits<int>::max() ? static_cast<int>(localId) : None;
}

} // namespace Client::Framework::Tiled
