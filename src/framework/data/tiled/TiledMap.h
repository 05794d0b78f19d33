#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/data/tiled/Layer.h"
#include "framework/data/tiled/TiledBase.h"
#include "framework/data/tiled/Tileset.h"

namespace Client::Framework::Tiled {

/// A map with its layers and tilesets looked up by name.
class TiledMap final : public TiledBase {
public:
    /// The answer of `GetTileId` for an empty cell or a cell outside the layer.
    static constexpr int None = -1;

    TiledMap() = default;
    TiledMap(const TiledMap&) = delete;
    TiledMap& operator=(const TiledMap&) = delete;
    TiledMap(TiledMap&&) noexcept = default;
    TiledMap& operator=(TiledMap&&) noexcept = default;
    ~TiledMap() override = default;

    /// Builds `layerList` and `tilesetList` in file order; a later entry with
    /// an equal name replaces the earlier one and keeps its place in order.
    void Initialize() override;

    /// The layer of that name; null, with an assertion line, when missing.
    Layer* GetLayer(const std::string& name) const;
    /// The tileset of that name; null, with an assertion line, when missing.
    Tileset* GetTileset(const std::string& name) const;
    /// Adds or replaces the tileset looked up under `name`.
    void SetTileset(const std::string& name, std::shared_ptr<Tileset> tileset);

    /// Names in file order, each once.
    std::vector<std::string> GetLayerNameList() const;
    std::vector<std::string> GetTilesetNameList() const;

    /// The layer's tile number at (x, y); -1 outside it or for a missing layer.
    int GetSerialTileId(const std::string& layerName, int x, int y) const;
    /// The 0-based local id of the tile at (x, y), or `None` for an empty
    /// cell, a cell outside the layer, a missing layer or a number without a
    /// tileset.
    int GetTileId(const std::string& layerName, int x, int y);

    std::unordered_map<std::string, std::shared_ptr<Layer>> layerList;
    std::unordered_map<std::string, std::shared_ptr<Tileset>> tilesetList;

private:
    std::vector<std::string> layerNameOrder;
    std::vector<std::string> tilesetNameOrder;
};

} // namespace Client::Framework::Tiled
