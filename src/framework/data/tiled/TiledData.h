#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/tiled/TiledMap.h"

namespace Client::Framework::Tiled {

/// One loaded stage map with layer-level queries.
///
/// `tiledMap` is never null: before a load and after a failed one it is an
/// empty map, whose queries answer with empty lists and assertion lines.
class TiledData final {
public:
    /// Looks up an already loaded text resource by path; null when there is
    /// none. The text must stay alive for the duration of the call.
    using TextSource = std::function<const std::string*(const std::string& path)>;

    TiledData() = default;
    TiledData(const TiledData&) = delete;
    TiledData& operator=(const TiledData&) = delete;
    TiledData(TiledData&&) noexcept = default;
    TiledData& operator=(TiledData&&) noexcept = default;
    ~TiledData() = default;

    /// Where `LoadFromFile` takes its texts from (the resource manager). With
    /// none set, every path counts as missing.
    static void SetTextSource(TextSource source);

    /// Loads the text resource at `path`; when there is none, logs
    /// "Tiledファイル[<path>]がありません" and asserts "Assert Failed!!".
    bool LoadFromFile(const std::string& path);
    /// Reads `text` as a map and writes the debug dump of its layers. A text
    /// that does not read asserts "Assert Failed!!" and leaves an empty map.
    bool LoadFromTextAsset(std::string_view text);

    std::vector<std::string> GetLayerNameList() const;
    /// The layer's tile numbers as stored (empty for a missing layer).
    std::vector<int> GetSilialIdList(const std::string& layerName) const;
    /// The layer's numbers as 1-based local ids: 0 stays 0, n becomes
    /// n - firstgid + 1 of its tileset; a number without a tileset becomes 0.
    std::vector<int> GetIdList(const std::string& layerName) const;

    /// Layer property texts; none, 0 and 0 when the layer or key is missing.
    std::optional<std::string> GetLayerPropertyString(const std::string& layerName, const std::string& key) const;
    int GetLayerPropertyInt(const std::string& layerName, const std::string& key) const;
    float GetLayerPropertyFloat(const std::string& layerName, const std::string& key) const;

    /// Writes a debug log line.
    static void Print(const std::string& text);

    std::unique_ptr<TiledMap> tiledMap = std::make_unique<TiledMap>();

private:
    void _Dump() const;
};

} // namespace Client::Framework::Tiled
