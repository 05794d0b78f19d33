/*
 * Turns map text into one held map and answers questions about its layers by name. A path is first
 * resolved to text through a source shared by the whole program, and both load calls then meet in
 * the same parse. The parse works on a separate map that replaces the held one only when it
 * succeeds. The queries go through the held map's own lookup, so an unknown layer name writes an
 * assertion line and yields an empty or zero answer.
 */
#include "framework/data/tiled/TiledData.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "framework/core/format/StringFormat.h"
#include "framework/data/tiled/TiledLog.h"

namespace Client::Framework::Tiled {

namespace {

// The static inside the function is built on first use, so setting a source works even during
// another file's static initialization.
TiledData::TextSource& Source()
{
    static TiledData::TextSource source;
    return source;
}

} // namespace

void TiledData::SetTextSource(TextSource source)
{
    Source() = std::move(source);
}

bool TiledData::LoadFromFile(const std::string& path)
{
    // The source is tested before the call because calling an empty std::function throws.
    const std::string* text = Source() ? Source()(path) : nullptr;
    if (text == nullptr) {
        TiledLog::Write(TiledLog::Level::Log, Core::StringFormat::Format("Tiledファイル[{0}]がありません", path));
        TiledLog::Write(TiledLog::Level::Assert, "Assert Failed!!");
        // Returning here leaves `tiledMap` untouched, so a map loaded earlier stays in place.
        return false;
    }
    return LoadFromTextAsset(*text);
}

bool TiledData::LoadFromTextAsset(std::string_view text)
{
    // Load also runs Initialize(), so the name lookups are ready before the map is swapped in and
    // dumped.
    auto map = TiledBase::Load<TiledMap>(text);
    if (!map) {
        TiledLog::Write(TiledLog::Level::Assert, "Assert Failed!!");
        tiledMap = std::make_unique<TiledMap>();
        return false;
    }
    tiledMap = std::move(map);
    // Tested here as well as in Write, so that no row text is built when it would be dropped.
    if (TiledLog::IsDebugEnabled()) {
        _Dump();
    }
    return true;
}

void TiledData::_Dump() const
{
    for (const auto& name : tiledMap->GetLayerNameList()) {
        Print(Core::StringFormat::Format(
            "Layer[{0}] size({1}, {2}) --------------", name, tiledMap->width, tiledMap->height));
        // The names come from the same insertions that filled `layerList`, so at() finds each one.
        const Layer* layer = tiledMap->layerList.at(name).get();
        // Rows come from the layer itself, so a map header that claims more
        // than the layer holds cannot make the dump read past its data.
        if (static_cast<std::int64_t>(layer->width) * layer->height > static_cast<std::int64_t>(layer->data.size())) {
            // A 4 by 3 layer holding only 10 numbers keeps its heading line but gets no rows.
            continue;
        }
        for (int y = 0; y < layer->height; ++y) {
            std::string row;
            for (int x = 0; x < layer->width; ++x) {
                row += std::to_string(layer->GetSerialtileId(x, y));
                row += ',';
            }
            Print(row);
        }
    }
}

std::vector<std::string> TiledData::GetLayerNameList() const
{
    return tiledMap->GetLayerNameList();
}

std::vector<int> TiledData::GetSilialIdList(const std::string& layerName) const
{
    const Layer* layer = tiledMap->GetLayer(layerName);
    // Returns a copy, which GetIdList then rewrites in place without changing the layer.
    return layer != nullptr ? layer->data : std::vector<int>();
}

std::vector<int> TiledData::GetIdList(const std::string& layerName) const
{
    std::vector<int> ids = GetSilialIdList(layerName);
    for (int& id : ids) {
        // Empty cells are skipped first, since looking up 0 would normally find no tileset and
        // write an assertion line for each of them.
        if (id == 0) {
            continue;
        }
        // This fills the map's number-to-tileset cache even though the method is const, because
        // constness does not pass through the unique_ptr.
        const Tileset* tileset = tiledMap->FindTileset(id);
        // With `firstgid` 101, number 103 has local id 2 and is stored as 3. The sum stays in 64
        // bits until the next line has checked its range.
        const std::int64_t local = tileset != nullptr ? tileset->LocalId(id) + 1 : 0;
        id = local > 0 && local <= std::numeric_limits<int>::max() ? static_cast<int>(local) : 0;
    }
    return ids;
}

std::optional<std::string> TiledData::GetLayerPropertyString(const std::string& layerName, const std::string& key) const
{
    const Layer* layer = tiledMap->GetLayer(layerName);
    const std::string* text = layer != nullptr ? layer->properties.Find(key) : nullptr;
    // An optional keeps a missing key apart from a key whose text is empty.
    return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

// A result of 0 may also be a stored 0; GetLayerPropertyString tells the two apart.
int TiledData::GetLayerPropertyInt(const std::string& layerName, const std::string& key) const
{
    const Layer* layer = tiledMap->GetLayer(layerName);
    return layer != nullptr ? layer->properties.GetInt(key, 0) : 0;
}

float TiledData::GetLayerPropertyFloat(const std::string& layerName, const std::string& key) const
{
    const Layer* layer = tiledMap->GetLayer(layerName);
    return layer != nullptr ? layer->properties.GetFloat(key, 0.0f) : 0.0f;
}

void TiledData::Print(const std::string& text)
{
    TiledLog::Write(TiledLog::Level::Debug, text);
}

} // namespace Client::Framework::Tiled
