/*
 * Answers sprite names purely from its own table, leaving the base class's overrides and generated
 * names unused.
 */
#include "framework/data/tiled/TilesetData.h"

#include <utility>

namespace Client::Game::Model::Tiled {

// The table starts empty, so names come back empty until Initialize() or a direct fill of
// `spriteNameList`.
TilesetData::TilesetData(const Client::Framework::Tiled::Tileset& tileset)
    : Tileset(tileset)
{
}

void TilesetData::Initialize(std::map<int, std::string> spriteNames)
{
    spriteNameList = std::move(spriteNames);
}

std::string TilesetData::GetSpriteName(int tileId) const
{
    // The id is used as the key unchanged; `firstgid` is not subtracted.
    const auto found = spriteNameList.find(tileId);
    return found != spriteNameList.end() ? found->second : std::string();
}

const Client::Framework::Tiled::Property* TilesetData::GetTileProperty(int /*serialTileId*/) const
{
    return nullptr;
}

} // namespace Client::Game::Model::Tiled
