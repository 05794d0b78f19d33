#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Font.h"
#include "engine/ui/ILineBreaker.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

/// Lays a text out into lines and glyph quads, and keeps the result until
/// an input changes (a label that stays the same costs no layout and no
/// glyph work from frame to frame).
class TextGenerator final {
public:
    /// Everything the layout depends on.
    struct Settings {
        std::string text;
        Font* font = nullptr;
        int fontSize = 14;
        Text::Alignment alignment = Text::Alignment::UpperLeft;
        float lineSpacing = 1.0f;
        Text::HorizontalWrap horizontalOverflow = Text::HorizontalWrap::Wrap;
        Text::VerticalWrap verticalOverflow = Text::VerticalWrap::Truncate;
        bool bestFit = false;
        int minSize = 10;
        int maxSize = 40;
        bool richText = true;
        const ILineBreaker* breaker = nullptr;
        /// The rect, in local space (x, y its bottom-left corner).
        RectF rect;
        Color color = Color::White();

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    /// One glyph quad, in local space.
    struct Quad {
        RectF rect;
        RectF uv;
        int page = 0;
        Color color = Color::White();
    };

    /// Lays out `settings` unless the previous call had the same.
    void Populate(const Settings& settings);

    const std::vector<Quad>& quads() const { return glyphQuads; }
    const std::vector<std::string>& lines() const { return lineTexts; }
    int fontSize() const { return usedSize; }
    GlyphCache* cache() const { return usedCache; }
    /// Widest line, and the height of all lines (before truncation).
    float textWidth() const { return widest; }
    float textHeight() const { return totalHeight; }
    /// Layouts actually computed (not served from the last one).
    std::uint64_t layoutCount() const { return layouts; }

    /// Appends the quads to `mesh`, one batch per atlas page.
    void AppendTo(UiMesh& mesh) const;

    /// Width of one line of `text` (no tags, no line feeds) at `cache`'s size.
    static float MeasureLine(GlyphCache& cache, std::u32string_view text);

private:
    struct Run {
        char32_t codepoint = 0;
        Color color = Color::White();
    };
    struct Line {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0.0f;
    };

    void _Layout(const Settings& settings);
    bool _Fits(const Settings& settings, int size);
    void _BreakLines(const Settings& settings, GlyphCache& cache, std::vector<Line>& out);
    void _ParseRuns(const Settings& settings);

    Settings last;
    bool hasLast = false;
    std::vector<Run> runs;
    std::vector<Quad> glyphQuads;
    std::vector<std::string> lineTexts;
    int usedSize = 0;
    GlyphCache* usedCache = nullptr;
    float widest = 0.0f;
    float totalHeight = 0.0f;
    std::uint64_t layouts = 0;
};

} // namespace Engine
