/*
 * Finds sprite names and properties for tiles given by their map-wide number, which is first
 * turned into a local id. The setters take ids that are already local.
 */
#include "framework/data/tiled/Tileset.h"

#include <limits>

#include "framework/core/format/StringFormat.h"

namespace Client::Framework::Tiled {

std::string Tileset::GetSpriteName(int serialTileId) const
{
    const std::int64_t localId = LocalId(serialTileId);
    // The override keys are ints, so an id outside that range must skip the search; narrowed, it
    // could match another tile's key.
    if (localId >= std::numeric_limits<int>::min() && localId <= std::numeric_limits<int>::max()) {
        const auto found = overrideSpriteNameDict.find(static_cast<int>(localId));
        if (found != overrideSpriteNameDict.end()) {
            return found->second;
        }
    }
    return Core::StringFormat::Format("{0}_{1}", name, localId);
}

void Tileset::SetSpriteName(int tileId, const std::string& spriteName)
{
    overrideSpriteNameDict[tileId] = spriteName;
}

void Tileset::SetSpriteName(const std::map<int, std::string>& spriteNames)
{
    for (const auto& [tileId, spriteName] : spriteNames) {
        overrideSpriteNameDict[tileId] = spriteName;
    }
}

const Property* Tileset::GetTileProperty(int serialTileId) const
{
    if (!tileproperties) {
        return nullptr;
    }
    // Keys are compared as text, so a key written "07" does not match local id 7.
    const auto found = tileproperties->find(std::to_string(LocalId(serialTileId)));
    return found != tileproperties->end() ? &found->second : nullptr;
}

} // namespace Client::Framework::Tiled
