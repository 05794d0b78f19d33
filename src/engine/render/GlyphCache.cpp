/*
 * Turns codepoints into positioned, texture-backed glyphs for one font at one size. GetGlyph looks
 * in the glyph map and on a miss calls _Rasterize, which draws through SDL_ttf, crops to the ink,
 * finds room with _Place and stores the alpha with _Copy; a codepoint it cannot draw goes to
 * _MakeBox instead. _Copy writes to a CPU-side pixel array and marks the page dirty, and Page
 * pushes that array into the texture when it is next asked for. So fetch the glyphs of a text
 * before the pages they lie on, or the texture may lack the newest ones.
 */
#include "engine/render/GlyphCache.h"

#include <algorithm>
#include <cstdio>

#include <SDL_ttf.h>

#include "engine/render/Font.h"

namespace Engine {

namespace {

// SDL_ttf is initialised while any cache is open; fonts may be made and
// dropped in any order.
int ttfUsers = 0;

// The count rises only on success, so a failed call must not be paired with ReleaseTtf.
bool AcquireTtf()
{
    if (ttfUsers == 0 && TTF_Init() != 0) {
        return false;
    }
    ++ttfUsers;
    return true;
}

// The last user shuts the library down, so a face has to be closed before its use is released.
void ReleaseTtf()
{
    if (ttfUsers > 0 && --ttfUsers == 0) {
        TTF_Quit();
    }
}

std::string CodepointName(char32_t codepoint)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codepoint));
    return text;
}

// Blank glyphs around each bitmap keep bilinear taps at its edges from
// reaching a neighbour.
constexpr int Padding = 1;

} // namespace

// Afterwards a non-null face means this cache holds one SDL_ttf use, which the destructor gives
// back; when opening fails the use is returned here at once. The size is clamped to 1..512 before
// anything is derived from it.
GlyphCache::GlyphCache(Font& ownerFont, int pixelSize, LogFunction logFunction)
    : font(ownerFont)
    , size(std::clamp(pixelSize, 1, 512))
    , log(std::move(logFunction))
{
    if (!log) {
        log = DefaultLogFunction();
    }
    if (AcquireTtf()) {
        face = TTF_OpenFontIndex(font.path().string().c_str(), size, font.faceIndex());
        if (face == nullptr) {
            ReleaseTtf();
        }
    }
    if (face != nullptr) {
        ascentPixels = static_cast<float>(TTF_FontAscent(face));
        lineSkip = static_cast<float>(std::max(TTF_FontLineSkip(face), TTF_FontHeight(face)));
    } else {
        // The flag sits on the font, not the cache, so opening the same font at several sizes logs
        // the failure once.
        if (!font.reportedUnopenable) {
            font.reportedUnopenable = true;
            log(LogLevel::Error,
                "Font " + font.name() + " cannot be opened (" + TTF_GetError() + "): its texts are drawn as boxes");
        }
        // Proportions of the family, so that layouts stay sensible.
        ascentPixels = std::round(static_cast<float>(size) * 1.16f);
        // At size 20 the fallback gives an ascent of 23 (from 23.2) and a line height of 29.
        lineSkip = std::round(static_cast<float>(size) * 1.45f);
    }
}

GlyphCache::~GlyphCache()
{
    if (face != nullptr) {
        TTF_CloseFont(face);
        ReleaseTtf();
    }
}

// Boxes, blanks and failed renders are stored as well, so none of them is tried again. References
// stay valid while the map grows because unordered_map never moves its elements on a rehash.
const GlyphCache::Glyph& GlyphCache::GetGlyph(char32_t codepoint)
{
    auto found = glyphs.find(codepoint);
    if (found != glyphs.end()) {
        return found->second;
    }
    return glyphs.emplace(codepoint, _Rasterize(codepoint)).first->second;
}

GlyphCache::Glyph GlyphCache::_Rasterize(char32_t codepoint)
{
    // SDL_ttf takes 32-bit code points; anything beyond Unicode is missing.
    if (face == nullptr || codepoint > 0x10FFFF || TTF_GlyphIsProvided32(face, static_cast<Uint32>(codepoint)) == 0) {
        // The report is asked for only with an open face, so a font that failed to open logs its
        // one error and no warning per codepoint.
        if (face != nullptr && font._FirstReportOf(codepoint)) {
            log(LogLevel::Warning,
                "Font " + font.name() + " has no glyph for " + CodepointName(codepoint) + ": drawn as a box");
        }
        return _MakeBox(codepoint);
    }
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    TTF_GlyphMetrics32(face, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance);
    Glyph glyph;
    glyph.advance = static_cast<float>(advance);

    SDL_Surface* rendered
        = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    // The glyph keeps its advance and page -1, so the pen still moves on though nothing is drawn.
    if (rendered == nullptr) {
        return glyph;
    }
    // A fixed 32-bit format lets alphaAt read alpha as the top byte of each pixel; rows are
    // stepped by pitch, in bytes, since they may be padded.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return glyph;
    }
    SDL_LockSurface(surface);
    // The surface spans the whole line height from the line's top, starting
    // at the pen (or at the ink when it reaches left of the pen); crop it to
    // the ink.
    int inkX0 = surface->w;
    int inkX1 = -1;
    int inkY0 = surface->h;
    int inkY1 = -1;
    const auto alphaAt = [surface](int x, int y) {
        const auto* row
            = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) != 0) {
                inkX0 = std::min(inkX0, x);
                inkX1 = std::max(inkX1, x);
                inkY0 = std::min(inkY0, y);
                inkY1 = std::max(inkY1, y);
            }
        }
    }
    if (inkX1 >= 0) {
        const int width = inkX1 - inkX0 + 1;
        const int height = inkY1 - inkY0 + 1;
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]
                    = alphaAt(inkX0 + x, inkY0 + y);
            }
        }
        int page = 0;
        int atX = 0;
        int atY = 0;
        if (_Place(width, height, page, atX, atY)) {
            _Copy(page, atX, atY, width, height, alpha);
            glyph.page = page;
            // With minX = -2 the surface starts at the ink, so inkX0 is 0 and the offset -2; with
            // minX = 3 it starts at the pen, so inkX0 is 3 and so is the offset.
            glyph.offsetX = static_cast<float>(std::min(minX, 0) + inkX0);
            glyph.offsetY = static_cast<float>(inkY0);
            glyph.width = static_cast<float>(width);
            glyph.height = static_cast<float>(height);
            constexpr auto Side = static_cast<float>(PageSize);
            glyph.uv = RectF{static_cast<float>(atX) / Side, static_cast<float>(atY) / Side,
                static_cast<float>(width) / Side, static_cast<float>(height) / Side};
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    ++rasterized;
    return glyph;
}

// Metrics are worked out on each call, but they depend only on the size and ascent, so they always
// match the shared bitmap. At size 32 the box is 18 by 24 with a stroke of 2 and an advance of
// 22.8.
GlyphCache::Glyph GlyphCache::_MakeBox(char32_t /*codepoint*/)
{
    // A hollow box the height of a capital, as text renderers show glyphs a
    // font lacks; one bitmap serves every missing codepoint of this size.
    const int width = std::max(3, static_cast<int>(std::lround(static_cast<float>(size) * 0.55f)));
    const int height = std::max(3, static_cast<int>(std::lround(static_cast<float>(size) * 0.75f)));
    const int stroke = std::max(1, size / 16);
    Glyph glyph;
    glyph.missing = true;
    glyph.advance = static_cast<float>(width) + std::max(2.0f, static_cast<float>(size) * 0.15f);
    glyph.offsetX = std::max(1.0f, static_cast<float>(size) * 0.075f);
    // Puts the box's lower edge on the baseline.
    glyph.offsetY = ascentPixels - static_cast<float>(height);
    glyph.width = static_cast<float>(width);
    glyph.height = static_cast<float>(height);

    // The shared box is kept in the glyph map under 0xFFFFFFFF, a key beyond Unicode, so it cannot
    // collide with a real glyph.
    auto shared = glyphs.find(static_cast<char32_t>(0xFFFFFFFFu));
    if (shared != glyphs.end()) {
        glyph.page = shared->second.page;
        glyph.uv = shared->second.uv;
        return glyph;
    }
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x < stroke || y < stroke || x >= width - stroke || y >= height - stroke) {
                alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]
                    = 255;
            }
        }
    }
    int page = 0;
    int atX = 0;
    int atY = 0;
    if (_Place(width, height, page, atX, atY)) {
        _Copy(page, atX, atY, width, height, alpha);
        glyph.page = page;
        constexpr auto Side = static_cast<float>(PageSize);
        glyph.uv = RectF{static_cast<float>(atX) / Side, static_cast<float>(atY) / Side,
            static_cast<float>(width) / Side, static_cast<float>(height) / Side};
    }
    ++rasterized;
    glyphs.emplace(static_cast<char32_t>(0xFFFFFFFFu), glyph);
    return glyph;
}

// Keeps the four per-page vectors the same length, as one page index is used for all of them. The
// page starts as transparent white, and since _Copy changes alpha only, filtering at glyph edges
// blends white with white and leaves no dark fringe.
void GlyphCache::_AddPage()
{
    pages.push_back(std::make_unique<Texture>(PageSize, PageSize, Color{1.0f, 1.0f, 1.0f, 0.0f}));
    pagePixels.push_back(pages.back()->pixels());
    pageDirty.push_back(false);
    shelves.emplace_back();
}

// Returns the bitmap's top-left corner inside its padding, or false when it is larger than 1022
// pixels on a side. On an empty page a 10 by 12 glyph opens a shelf 14 high and lands at (1, 1);
// an 8 by 12 one then lands at (13, 1), and the shelf's next free x is 22.
bool GlyphCache::_Place(int width, int height, int& page, int& x, int& y)
{
    const int needW = width + 2 * Padding;
    const int needH = height + 2 * Padding;
    if (needW > PageSize || needH > PageSize) {
        return false;
    }
    if (pages.empty()) {
        _AddPage();
    }
    // Shelf packing: a glyph goes on the first shelf of the newest page that
    // is tall enough and has room, else on a new shelf, else on a new page.
    const std::size_t last = pages.size() - 1;
    std::vector<Shelf>& pageShelves = shelves[last];
    for (Shelf& shelf : pageShelves) {
        if (shelf.height >= needH && shelf.x + needW <= PageSize) {
            page = static_cast<int>(last);
            x = shelf.x + Padding;
            y = shelf.y + Padding;
            shelf.x += needW;
            return true;
        }
    }
    // Shelves are stacked without gaps, so the last one's lower edge is where free space begins.
    const int nextY = pageShelves.empty() ? 0 : pageShelves.back().y + pageShelves.back().height;
    if (nextY + needH <= PageSize) {
        pageShelves.push_back(Shelf{nextY, needH, needW});
        page = static_cast<int>(last);
        x = Padding;
        y = nextY + Padding;
        return true;
    }
    _AddPage();
    // _AddPage may have reallocated shelves, so pageShelves must not be used past this point.
    shelves.back().push_back(Shelf{0, needH, needW});
    page = static_cast<int>(pages.size() - 1);
    x = Padding;
    y = Padding;
    return true;
}

void GlyphCache::_Copy(int page, int x, int y, int width, int height, const std::vector<std::uint8_t>& alpha)
{
    std::vector<std::uint8_t>& pixels = pagePixels[static_cast<std::size_t>(page)];
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Four bytes per pixel, with alpha at offset 3.
            const std::size_t at
                = (static_cast<std::size_t>(y + row) * PageSize + static_cast<std::size_t>(x + column)) * 4;
            pixels[at + 3] = alpha[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)
                + static_cast<std::size_t>(column)];
        }
    }
    pageDirty[static_cast<std::size_t>(page)] = true;
}

// However many glyphs were added since the last call, the page is handed to its texture once. The
// index is not checked, so a glyph whose page is -1 must be skipped by the caller.
const Texture& GlyphCache::Page(int index)
{
    const auto at = static_cast<std::size_t>(index);
    if (pageDirty[at]) {
        pages[at]->SetPixels(PageSize, PageSize, pagePixels[at]);
        pageDirty[at] = false;
    }
    return *pages[at];
}

} // namespace Engine
