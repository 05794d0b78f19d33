/*
 * Chooses a font file and a face inside it for a language, and keeps one GlyphCache per pixel size
 * for each Font. ForLanguage joins the file search and the face choice and shares the resulting
 * fonts, while FromFile makes a separate Font on each call. The statics in DefaultFontFile and
 * ForLanguage last for the whole process.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Engine {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Lets one test match both "zh_TW" and "zh-TW".
    std::replace(lower.begin(), lower.end(), '_', '-');
    return lower;
}

} // namespace

const std::filesystem::path& Font::DefaultFontFile()
{
    // The search runs once, on the first call, and its result is kept even when it is empty. The
    // error_code overloads make an unreadable or absent folder end the search without an
    // exception.
    static const std::filesystem::path file = [] {
        const std::filesystem::path usual = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
        std::error_code error;
        if (std::filesystem::exists(usual, error)) {
            return usual;
        }
        // Other layouts of the same package put the file elsewhere.
        for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().filename() == "NotoSansCJK-Regular.ttc") {
                return it->path();
            }
        }
        return std::filesystem::path();
    }();
    return file;
}

int Font::FaceIndexForLanguage(std::string_view languageTag)
{
    // Face order of the collection: JP, KR, SC, TC, HK.
    const std::string tag = Lower(languageTag);
    if (tag.rfind("ko", 0) == 0) {
        return 1;
    }
    if (tag.rfind("zh", 0) == 0) {
        // The script is tested before the region, so "zh-Hant-HK" gives 3 while "zh_HK" gives 4.
        // Plain "zh" falls through to 2.
        if (tag.find("hant") != std::string::npos || tag.find("-tw") != std::string::npos
            || tag.find("-mo") != std::string::npos) {
            return 3;
        }
        if (tag.find("-hk") != std::string::npos) {
            return 4;
        }
        return 2;
    }
    return 0;
}

std::shared_ptr<Font> Font::ForLanguage(std::string_view languageTag, LogFunction log)
{
    // Keyed by face, not by tag, so "en" and "ja" share one Font. The log of the first call for a
    // face stays in use; later ones are ignored.
    static std::map<int, std::shared_ptr<Font>> shared;
    const int face = FaceIndexForLanguage(languageTag);
    auto found = shared.find(face);
    if (found == shared.end()) {
        std::filesystem::path file = DefaultFontFile();
        if (file.empty()) {
            // A bare file name keeps the path non-empty, so callers get a Font object even when
            // the search found nothing.
            file = "NotoSansCJK-Regular.ttc";
        }
        found = shared.emplace(face, std::make_shared<Font>(file, face, std::move(log))).first;
    }
    return found->second;
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& path, int faceIndex, LogFunction log)
{
    return std::make_shared<Font>(path, faceIndex, std::move(log));
}

Font::Font(std::filesystem::path path, int faceIndex, LogFunction logFunction)
    : filePath(std::move(path))
    , face(std::max(faceIndex, 0))
    , log(logFunction ? std::move(logFunction) : DefaultLogFunction())
{
}

Font::~Font() = default;

std::string Font::name() const
{
    return filePath.filename().string() + "#" + std::to_string(face);
}

GlyphCache& Font::CacheFor(int pixelSize)
{
    // Sizes outside 1 to 512 share the cache of the nearest limit: 0 uses that of 1, and 900 that
    // of 512.
    const int size = std::clamp(pixelSize, 1, 512);
    auto found = caches.find(size);
    if (found == caches.end()) {
        found = caches.emplace(size, std::make_unique<GlyphCache>(*this, size, log)).first;
    }
    return *found->second;
}

// Adds up the counts of the sizes requested so far; a font with no caches gives 0.
std::uint64_t Font::rasterizedCount() const
{
    std::uint64_t total = 0;
    for (const auto& [size, cache] : caches) {
        total += cache->rasterizedCount();
    }
    return total;
}

} // namespace Engine
