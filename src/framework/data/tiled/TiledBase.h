#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/data/tiled/Layer.h"
#include "framework/data/tiled/Property.h"
#include "framework/data/tiled/Tileset.h"

namespace Client::Framework::Tiled {

/// A map read from the editor's JSON map format.
///
/// The reader takes members by exact name and ignores the others. Integer
/// members must be JSON integers within 32 bits (so flipped tile numbers
/// fail), sizes must not be negative, "opacity" may be any number,
/// "version" must be an integer. Properties may be written as an object of
/// name to text, or as the editor's array of {name, type, value}; in the
/// array form numbers become their decimal text and bools "true"/"false".
/// Tile properties may come as "tileproperties" (local id text to
/// properties) or as the "tiles" array of {id, properties}. A tile layer
/// (type "tilelayer" or no type) needs "width", "height" and a "data" array
/// of at least width * height numbers; other layer types may omit "data".
class TiledBase {
public:
    TiledBase() = default;
    // Layers and tilesets are shared with lookups and caches; a copy would
    // alias them, so maps move but do not copy.
    TiledBase(const TiledBase&) = delete;
    TiledBase& operator=(const TiledBase&) = delete;
    TiledBase(TiledBase&&) noexcept = default;
    TiledBase& operator=(TiledBase&&) noexcept = default;
    virtual ~TiledBase() = default;

    /// Reads `text` into a new T and calls its `Initialize()`. Null when the
    /// text is not a map of the shape above; the reason goes to the error log.
    template <typename T>
    requires std::derived_from<T, TiledBase>
    static std::unique_ptr<T> Load(std::string_view text)
    {
        auto map = std::make_unique<T>();
        if (!_Read(*map, text)) {
            return nullptr;
        }
        map->Initialize();
        return map;
    }

    /// Builds the derived class's lookups after a read.
    virtual void Initialize() { }

    /// The tileset owning a tile number: the one with the greatest `firstgid`
    /// not greater than it (the first such in file order on a tie).
    /// Remembered per number; null, with an assertion line, when none.
    Tileset* FindTileset(int serialTileId);

    /// (width / 2, height / 2, 0) in whole tiles, remembered once non-zero.
    glm::vec3 Center();

    int width = 0;
    int height = 0;
    int tilewidth = 0;
    int tileheight = 0;
    std::string orientation;
    int version = 0;
    Property properties;
    /// In file order.
    std::vector<std::shared_ptr<Layer>> layers;
    /// In file order.
    std::vector<std::shared_ptr<Tileset>> tilesets;
    /// Tile number to its tileset, filled by `FindTileset`.
    std::unordered_map<int, Tileset*> tilesetIdMap;

private:
    static bool _Read(TiledBase& target, std::string_view text);

    glm::vec3 center{0.0f};
};

} // namespace Client::Framework::Tiled
