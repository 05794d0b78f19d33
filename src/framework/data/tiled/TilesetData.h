#pragma once

#include <map>
#include <string>

#include "framework/data/tiled/Tileset.h"

namespace Client::Game::Model::Tiled {

/// A tileset whose sprite names come from a table of tile id to name
/// instead of the tileset's own naming; it has no tile properties.
class TilesetData final : public Client::Framework::Tiled::Tileset {
public:
    TilesetData() = default;
    /// Starts as a copy of `tileset` (sharing its properties).
    explicit TilesetData(const Client::Framework::Tiled::Tileset& tileset);
    TilesetData(const TilesetData&) = default;
    TilesetData(TilesetData&&) noexcept = default;
    TilesetData& operator=(const TilesetData&) = default;
    TilesetData& operator=(TilesetData&&) noexcept = default;
    ~TilesetData() override = default;

    /// Replaces the whole table.
    void Initialize(std::map<int, std::string> spriteNames);

    /// The name stored for `tileId`, or the empty string.
    std::string GetSpriteName(int tileId) const override;

    /// Always null.
    const Client::Framework::Tiled::Property* GetTileProperty(int serialTileId) const override;

    /// Tile id to sprite name.
    std::map<int, std::string> spriteNameList;
};

} // namespace Client::Game::Model::Tiled
