#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/data/tiled/Property.h"

namespace Client::Framework::Tiled {

/// A tileset of a map: tile numbers from `firstgid` on belong to it, the
/// local id of number n being n - `firstgid`.
class Tileset {
public:
    /// Local tile id as decimal text to that tile's properties.
    using TileProperties = std::map<std::string, Property>;

    Tileset() = default;
    /// Copies every member; the properties and tile properties are shared
    /// with the original, not duplicated.
    Tileset(const Tileset&) = default;
    Tileset(Tileset&&) noexcept = default;
    Tileset& operator=(const Tileset&) = default;
    Tileset& operator=(Tileset&&) noexcept = default;
    virtual ~Tileset() = default;

    /// The override name of the tile's local id when set, else
    /// "<name>_<local id>" (the third tile of "CubeTiledSheet" is
    /// "CubeTiledSheet_2").
    virtual std::string GetSpriteName(int serialTileId) const;

    /// Sets the sprite name of one local tile id.
    void SetSpriteName(int tileId, const std::string& spriteName);
    /// Sets the sprite names of several local tile ids; others are kept.
    void SetSpriteName(const std::map<int, std::string>& spriteNames);

    /// The tile's properties from "tileproperties", or null.
    virtual const Property* GetTileProperty(int serialTileId) const;

    /// The local id of a tile number of this tileset (64-bit: a number far
    /// below `firstgid` must not overflow).
    std::int64_t LocalId(int serialTileId) const { return std::int64_t{serialTileId} - firstgid; }

    std::string name;
    int firstgid = 0;
    int margin = 0;
    int spacing = 0;
    int tilewidth = 0;
    int tileheight = 0;
    std::string image;
    int imagewidth = 0;
    int imageheight = 0;
    std::shared_ptr<Property> properties = std::make_shared<Property>();
    std::shared_ptr<TileProperties> tileproperties = std::make_shared<TileProperties>();
    /// Local tile id to sprite name.
    std::map<int, std::string> overrideSpriteNameDict;
};

} // namespace Client::Framework::Tiled
