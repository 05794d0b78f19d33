#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/render/GlyphCache.h"
#include "engine/render/LogFunction.h"

namespace Engine {

/// One face of a font file, with a glyph cache per pixel size.
///
/// Faces come from the system's Noto Sans CJK collection, which covers
/// Japanese, Korean, Chinese and Latin in one family; the language picks the
/// face so that shared ideographs take that language's shapes. Fonts are
/// shared: every text of one language and size draws from one cache.
class Font final {
public:
    /// The collection file of the family, searched for under
    /// /usr/share/fonts; empty when it is not installed.
    static const std::filesystem::path& DefaultFontFile();
    /// The face of the collection for a language tag: "ko*" Korean,
    /// "zh-Hant", "zh-TW", "zh-HK" traditional Chinese, other "zh*"
    /// simplified Chinese, anything else (Japanese, English, empty) the
    /// Japanese face.
    static int FaceIndexForLanguage(std::string_view languageTag);
    /// The shared font of that language's face. Never null: without the font
    /// file it draws boxes, with the reason logged once.
    static std::shared_ptr<Font> ForLanguage(std::string_view languageTag, LogFunction log = DefaultLogFunction());
    /// A face of a font file of our own (not shared).
    static std::shared_ptr<Font> FromFile(
        const std::filesystem::path& path, int faceIndex, LogFunction log = DefaultLogFunction());

    Font(std::filesystem::path path, int faceIndex, LogFunction log);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    Font(Font&&) = delete;
    Font& operator=(Font&&) = delete;
    ~Font();

    const std::filesystem::path& path() const { return filePath; }
    int faceIndex() const { return face; }
    /// The file name and face, for log lines.
    std::string name() const;

    /// The cache of this face at `pixelSize` (clamped to 1..512), made on
    /// first use.
    GlyphCache& CacheFor(int pixelSize);

    /// Glyph bitmaps made so far by every size of this font.
    std::uint64_t rasterizedCount() const;

private:
    friend class GlyphCache;
    /// True the first time a missing codepoint is reported for this font.
    bool _FirstReportOf(char32_t codepoint) { return reportedMissing.insert(codepoint).second; }

    std::filesystem::path filePath;
    int face = 0;
    LogFunction log;
    std::map<int, std::unique_ptr<GlyphCache>> caches;
    std::unordered_set<char32_t> reportedMissing;
    bool reportedUnopenable = false;
};

} // namespace Engine
