#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/LogFunction.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Font;

/// The glyphs of one font face at one pixel size, rasterised once each and
/// packed into atlas textures.
///
/// A glyph is rasterised the first time it is asked for; every later use of
/// it (a repeated label, the next frame) is a lookup. A codepoint the face
/// does not have is drawn as a hollow box and reported once per font.
class GlyphCache final {
public:
    /// Where one glyph lies in the atlas and how it sits on the line.
    struct Glyph {
        /// Pen advance to the next glyph, in pixels.
        float advance = 0.0f;
        /// Left edge of the bitmap relative to the pen position.
        float offsetX = 0.0f;
        /// Top edge of the bitmap below the line's top (ascent line), y down.
        float offsetY = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        /// Atlas page holding the bitmap; -1 for glyphs without ink (space).
        int page = -1;
        /// The bitmap in the page's texture coordinates, top-left origin.
        RectF uv;
        /// The face has no such glyph; the box stands in for it.
        bool missing = false;
    };

    /// Side of each square atlas page, in pixels.
    static constexpr int PageSize = 1024;

    /// Opens `font` at `pixelSize` (its em height in pixels). When the face
    /// cannot be opened every glyph is a box and the reason is logged once.
    GlyphCache(Font& font, int pixelSize, LogFunction log);
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;
    GlyphCache(GlyphCache&&) = delete;
    GlyphCache& operator=(GlyphCache&&) = delete;
    ~GlyphCache();

    /// The glyph of `codepoint`, rasterised now if this is its first use.
    /// The reference stays valid as long as the cache.
    const Glyph& GetGlyph(char32_t codepoint);

    int pixelSize() const { return size; }
    /// Distance from the line's top to the baseline, in pixels.
    float ascent() const { return ascentPixels; }
    /// Recommended distance between two baselines, in pixels.
    float lineHeight() const { return lineSkip; }

    int pageCount() const { return static_cast<int>(pages.size()); }
    /// The atlas texture of page `index` (0 <= index < pageCount()), brought
    /// up to date with the glyphs added since it was last asked for.
    const Texture& Page(int index);

    /// Glyph bitmaps made so far; stays put while only cached glyphs are used.
    std::uint64_t rasterizedCount() const { return rasterized; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };

    Glyph _Rasterize(char32_t codepoint);
    Glyph _MakeBox(char32_t codepoint);
    bool _Place(int width, int height, int& page, int& x, int& y);
    void _Copy(int page, int x, int y, int width, int height, const std::vector<std::uint8_t>& alpha);
    void _AddPage();

    Font& font;
    int size = 0;
    LogFunction log;
    TTF_Font* face = nullptr;
    float ascentPixels = 0.0f;
    float lineSkip = 0.0f;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<std::unique_ptr<Texture>> pages;
    /// Pixels of the page textures, kept here so that adding a glyph
    /// touches one small region instead of copying a whole page out and in.
    std::vector<std::vector<std::uint8_t>> pagePixels;
    std::vector<bool> pageDirty;
    std::vector<std::vector<Shelf>> shelves;
    std::uint64_t rasterized = 0;
};

} // namespace Engine
