/*
 * Turns tagged UTF-8 text into coloured codepoint runs, breaks them into lines and places one quad
 * per visible glyph. Populate skips all work when the settings equal the last ones; otherwise
 * _Layout parses the runs, picks a size, breaks the lines and positions the glyphs. The runs
 * member is shared state: _BreakLines and _Fits read it, so _ParseRuns has to come first. AppendTo
 * later emits the stored quads, using the glyph cache that the layout chose.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ui/Utf8.h"

namespace Engine {

namespace {

bool IsBlank(char32_t c)
{
    // 0x3000 is the ideographic space, as wide as a full CJK character.
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool ParseHexColor(std::u32string_view hex, Color& out)
{
    if (hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    // Alpha starts at 255, so a six-digit colour is opaque.
    unsigned values[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned byte = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const char32_t c = hex[k];
            unsigned digit = 0;
            if (c >= U'0' && c <= U'9') {
                digit = static_cast<unsigned>(c - U'0');
            } else if (c >= U'a' && c <= U'f') {
                digit = static_cast<unsigned>(c - U'a' + 10);
            } else if (c >= U'A' && c <= U'F') {
                digit = static_cast<unsigned>(c - U'A' + 10);
            } else {
                return false;
            }
            // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, which becomes about 0.5
            // below.
            byte = byte * 16 + digit;
        }
        values[i / 2] = byte;
    }
    out = Color{static_cast<float>(values[0]) / 255.0f, static_cast<float>(values[1]) / 255.0f,
        static_cast<float>(values[2]) / 255.0f, static_cast<float>(values[3]) / 255.0f};
    return true;
}

bool NamedColor(std::u32string_view name, Color& out)
{
    struct Named {
        std::u32string_view name;
        Color color;
    };
    static const Named table[] = {
        {U"white", {1, 1, 1, 1}},
        {U"black", {0, 0, 0, 1}},
        {U"red", {1, 0, 0, 1}},
        {U"green", {0, 0.5f, 0, 1}},
        {U"blue", {0, 0, 1, 1}},
        {U"yellow", {1, 1, 0, 1}},
        {U"orange", {1, 0.65f, 0, 1}},
        {U"grey", {0.5f, 0.5f, 0.5f, 1}},
        {U"gray", {0.5f, 0.5f, 0.5f, 1}},
        {U"cyan", {0, 1, 1, 1}},
        {U"magenta", {1, 0, 1, 1}},
    };
    for (const Named& entry : table) {
        // The match is exact and case-sensitive, so "Red" is not found and out keeps its value.
        if (entry.name == name) {
            out = entry.color;
            return true;
        }
    }
    return false;
}

} // namespace

float TextGenerator::MeasureLine(GlyphCache& cache, std::u32string_view text)
{
    float width = 0.0f;
    for (char32_t c : text) {
        // Trailing blanks count here, unlike in the line widths that _BreakLines stores.
        width += cache.GetGlyph(c).advance;
    }
    return width;
}

void TextGenerator::Populate(const Settings& settings)
{
    // hasLast matters for the first call, whose settings could equal a default-constructed last.
    // Font and breaker are compared by address.
    if (hasLast && settings == last) {
        return;
    }
    last = settings;
    hasLast = true;
    ++layouts;
    _Layout(settings);
}

void TextGenerator::_ParseRuns(const Settings& settings)
{
    runs.clear();
    const std::u32string text = Utf8::Decode(settings.text);
    // The bottom entry is the text's own colour and is never popped, so back() is valid
    // throughout.
    std::vector<Color> colorStack{settings.color};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // Dropping carriage returns makes CR LF behave like a single line feed.
        if (c == U'\r') {
            continue;
        }
        if (settings.richText && c == U'<') {
            const std::size_t close = text.find(U'>', i);
            // A '<' with no '>' after it falls through and is drawn as an ordinary character.
            if (close != std::u32string::npos) {
                const std::u32string_view tag(text.data() + i + 1, close - i - 1);
                bool known = true;
                if (tag.rfind(U"color=", 0) == 0) {
                    std::u32string_view value = tag.substr(6);
                    // The size test rejects a lone quote, which is both front and back of the
                    // value and would make size() - 2 wrap around.
                    if (!value.empty() && value.front() == U'"' && value.back() == U'"' && value.size() >= 2) {
                        value = value.substr(1, value.size() - 2);
                    }
                    Color parsed = settings.color;
                    if ((!value.empty() && value.front() == U'#' && ParseHexColor(value.substr(1), parsed))
                        || NamedColor(value, parsed)) {
                        // The text's own alpha still fades tagged runs.
                        parsed.a *= settings.color.a;
                        // Pushing lets colours nest: the matching end tag brings back the
                        // enclosing colour.
                        colorStack.push_back(parsed);
                    } else {
                        known = false;
                    }
                } else if (tag == U"/color") {
                    // A surplus end tag is swallowed without touching the base colour.
                    if (colorStack.size() > 1) {
                        colorStack.pop_back();
                    }
                } else if (tag == U"b" || tag == U"/b" || tag == U"i" || tag == U"/i" || tag == U"/size"
                    || tag.rfind(U"size=", 0) == 0) {
                    // Accepted and dropped: one weight and size per label.
                } else {
                    // Unknown tags and unreadable colours stay in the text and are drawn as typed.
                    known = false;
                }
                if (known) {
                    // Lands on the '>', which the loop's own increment then skips.
                    i = close;
                    continue;
                }
            }
        }
        runs.push_back(Run{c, colorStack.back()});
    }
}

// Fills each line greedily, going back to the latest allowed break when a character overflows.
// Lines index into runs, so they hold until the next _ParseRuns. At least one line comes out, even
// for empty text.
void TextGenerator::_BreakLines(const Settings& settings, GlyphCache& cache, std::vector<Line>& out)
{
    out.clear();
    const bool wrap = settings.horizontalOverflow == Text::HorizontalWrap::Wrap;
    const float maxWidth = settings.rect.width;
    std::u32string paragraph;
    std::size_t start = 0;
    // The test includes equality so that a final line feed yields an empty last line: "a\n" has
    // two runs, and the second pass starts at 2 and adds a line of count 0.
    while (start <= runs.size()) {
        std::size_t end = start;
        while (end < runs.size() && runs[end].codepoint != U'\n') {
            ++end;
        }
        paragraph.clear();
        for (std::size_t i = start; i < end; ++i) {
            paragraph.push_back(runs[i].codepoint);
        }
        std::size_t lineStart = 0;
        float width = 0.0f;
        // Width without trailing blanks, which may hang past the edge.
        float inkWidth = 0.0f;
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
            const float advance = cache.GetGlyph(paragraph[i]).advance;
            // A blank never starts a wrap, and i > lineStart keeps at least one character on each
            // line, even in a rect narrower than a glyph. The 0.01 absorbs rounding in the summed
            // advances.
            if (wrap && !IsBlank(paragraph[i]) && i > lineStart && width + advance > maxWidth + 0.01f) {
                std::size_t breakAt = i;
                bool found = false;
                if (settings.breaker != nullptr) {
                    // Searches backwards from the overflowing character. With advances of 10 and a
                    // width of 40, "aa bb" overflows at its last b; if the breaker allows a break
                    // before index 3, the first line is "aa " with a stored width of 20.
                    for (std::size_t k = i; k > lineStart; --k) {
                        if (settings.breaker->CanBreakBefore(paragraph, k)) {
                            breakAt = k;
                            found = true;
                            break;
                        }
                    }
                }
                // No allowed break on this line: cut the word where it
                // overflows rather than run past the rect.
                if (!found) {
                    breakAt = i;
                }
                float lineWidth = 0.0f;
                float lineInk = 0.0f;
                for (std::size_t k = lineStart; k < breakAt; ++k) {
                    lineWidth += cache.GetGlyph(paragraph[k]).advance;
                    if (!IsBlank(paragraph[k])) {
                        lineInk = lineWidth;
                    }
                }
                // The line keeps its trailing blanks in count but not in width, so they do not
                // shift centred or right-aligned text.
                out.push_back(Line{start + lineStart, breakAt - lineStart, lineInk});
                lineStart = breakAt;
                width = 0.0f;
                inkWidth = 0.0f;
                // Characters between the break and i move to the new line, so its widths are
                // summed again before the current one is added.
                for (std::size_t k = lineStart; k < i; ++k) {
                    width += cache.GetGlyph(paragraph[k]).advance;
                    if (!IsBlank(paragraph[k])) {
                        inkWidth = width;
                    }
                }
            }
            width += advance;
            if (!IsBlank(paragraph[i])) {
                inkWidth = width;
            }
        }
        // The rest of the paragraph, or an empty line when the paragraph has no characters.
        out.push_back(Line{start + lineStart, paragraph.size() - lineStart, inkWidth});
        if (end >= runs.size()) {
            break;
        }
        start = end + 1;
    }
}

bool TextGenerator::_Fits(const Settings& settings, int size)
{
    GlyphCache& cache = settings.font->CacheFor(size);
    std::vector<Line> fitted;
    _BreakLines(settings, cache, fitted);
    const float lineHeight = cache.lineHeight();
    // The first line counts its plain height and only the later ones the spacing: three lines of
    // 20 at spacing 1.5 need 20 + 2 * 30 = 80. The list is never empty, so size() - 1 cannot wrap.
    const float height = lineHeight + static_cast<float>(fitted.size() - 1) * lineHeight * settings.lineSpacing;
    if (height > settings.rect.height + 0.01f) {
        return false;
    }
    for (const Line& line : fitted) {
        // This check is what rejects a size when lines may overflow and so are not wrapped to the
        // width.
        if (line.width > settings.rect.width + 0.01f) {
            return false;
        }
    }
    return true;
}

void TextGenerator::_Layout(const Settings& settings)
{
    // Results are reset before the font check, so a null font leaves an empty layout and AppendTo
    // adds nothing.
    glyphQuads.clear();
    lineTexts.clear();
    widest = 0.0f;
    totalHeight = 0.0f;
    usedCache = nullptr;
    usedSize = settings.fontSize;
    if (settings.font == nullptr) {
        return;
    }
    // Runs do not depend on the size, so one parse serves each size tried below.
    _ParseRuns(settings);

    int size = std::clamp(settings.fontSize, 1, 512);
    if (settings.bestFit) {
        // The largest size in range that fits; the smallest when none does.
        int low = std::clamp(std::min(settings.minSize, settings.maxSize), 1, 512);
        int high = std::clamp(std::max(settings.minSize, settings.maxSize), 1, 512);
        size = low;
        // Binary search, which relies on smaller sizes fitting whenever a larger one does. For 10
        // to 40 it tries 25 first, then 33 if that fits or 17 if not.
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (_Fits(settings, middle)) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    usedSize = size;
    GlyphCache& cache = settings.font->CacheFor(size);
    usedCache = &cache;

    std::vector<Line> lineList;
    _BreakLines(settings, cache, lineList);
    const float lineHeight = cache.lineHeight();
    const float step = lineHeight * settings.lineSpacing;
    // Counts every line, including those truncation drops below, because preferred heights are
    // read from it.
    totalHeight = lineList.empty() ? 0.0f : lineHeight + static_cast<float>(lineList.size() - 1) * step;
    for (const Line& line : lineList) {
        widest = std::max(widest, line.width);
    }

    // Lines that do not fit the height are dropped when truncating, except
    // the first: a label a little too short for its font still shows.
    std::size_t shown = lineList.size();
    if (settings.verticalOverflow == Text::VerticalWrap::Truncate) {
        shown = lineList.empty() ? 0 : 1;
        // Tests whether one more line fits. With lines and steps of 20 in a height of 50, the
        // second needs 40 and is kept, the third needs 60 and is not.
        while (
            shown < lineList.size() && lineHeight + static_cast<float>(shown) * step <= settings.rect.height + 0.01f) {
            ++shown;
        }
    }
    const float shownHeight = shown == 0 ? 0.0f : lineHeight + static_cast<float>(shown - 1) * step;

    // Relies on the enum listing its values row by row: MiddleRight is 5, giving column 2 and row
    // 1. Reordering the enum would break this.
    const int alignment = static_cast<int>(settings.alignment);
    const int column = alignment % 3; // 0 left, 1 centre, 2 right
    const int row = alignment / 3; // 0 upper, 1 middle, 2 lower
    const RectF& r = settings.rect;
    // y grows upwards, so top is the block's upper edge. Centring a block of 40 in a rect from 0
    // to 100 gives 70, and the text spans 30 to 70.
    float top = r.y + r.height;
    if (row == 1) {
        top = r.y + (r.height + shownHeight) * 0.5f;
    } else if (row == 2) {
        top = r.y + shownHeight;
    }
    // Whole pixels keep the glyphs crisp when the canvas is not scaled.
    top = std::round(top);

    for (std::size_t l = 0; l < shown; ++l) {
        const Line& line = lineList[l];
        float penX = r.x;
        if (column == 1) {
            penX = r.x + (r.width - line.width) * 0.5f;
        } else if (column == 2) {
            penX = r.x + r.width - line.width;
        }
        penX = std::round(penX);
        const float lineTop = top - static_cast<float>(l) * step;
        std::string lineText;
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            const Run& run = runs[i];
            Utf8::Append(lineText, run.codepoint);
            const GlyphCache::Glyph& glyph = cache.GetGlyph(run.codepoint);
            // Glyphs with no page or no width, as blanks may be, get no quad but still advance the
            // pen.
            if (glyph.page >= 0 && glyph.width > 0.0f) {
                Quad quad;
                // offsetY runs down from the line's top to the glyph's top, while the rect wants
                // the bottom edge: a top of 70, an offset of 4 and a height of 12 give y = 54.
                quad.rect = RectF{penX + glyph.offsetX, std::round(lineTop) - glyph.offsetY - glyph.height, glyph.width,
                    glyph.height};
                quad.uv = glyph.uv;
                quad.page = glyph.page;
                quad.color = run.color;
                glyphQuads.push_back(quad);
            }
            penX += glyph.advance;
        }
        lineTexts.push_back(std::move(lineText));
    }
}

void TextGenerator::AppendTo(UiMesh& mesh) const
{
    if (usedCache == nullptr) {
        return;
    }
    // Going page by page sets each texture at most once, and pages without quads set none. Within
    // a page the quads keep their text order.
    for (int page = 0; page < usedCache->pageCount(); ++page) {
        bool any = false;
        for (const Quad& quad : glyphQuads) {
            if (quad.page != page) {
                continue;
            }
            if (!any) {
                mesh.SetTexture(&usedCache->Page(page));
                any = true;
            }
            mesh.AddQuad(quad.rect, quad.uv, quad.color);
        }
    }
}

} // namespace Engine
