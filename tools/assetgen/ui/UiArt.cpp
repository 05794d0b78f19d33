/*
 * Paints the interface sprites into one sheet and describes the same layout as JSON. A table of
 * painters is the single source: its order fixes each sprite's column, and Cells, PaintSheet and
 * Atlas all derive from it, so picture and description stay in step. Shapes are drawn by measuring
 * each pixel centre's distance to an edge and turning it into a blend strength, which gives smooth
 * borders. Later blends lie over earlier ones, so backgrounds come before strokes.
 */
#include "assetgen/ui/UiArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace Tools::AssetGen {

namespace {

// Signed distance from a pixel centre to a rounded rectangle inset by
// `inset` from the cell's edges: negative inside.
float _RoundedDistance(float px, float py, float size, float inset, float radius)
{
    const float half = size / 2.0f - inset;
    // Measured from the inner box whose corners are the centres of the rounding circles. With size
    // 64, inset 1 and radius 18 that box reaches 13 from the middle. Pixel centre (32, 1.5) then
    // gives qy = 17.5 and a distance of -0.5, just fully inside.
    const float qx = std::fabs(px - size / 2.0f) - (half - radius);
    const float qy = std::fabs(py - size / 2.0f) - (half - radius);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A ramp one pixel wide centred on the edge: -0.5 or less is full, 0 is half and 0.5 or more is
// nothing.
float _Coverage(float distance)
{
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// A rounded frame: an outline, a fill shaded from top to bottom and a thin
// highlight under the top edge.
void _Frame(Canvas& canvas, int cellX, int cellY, Rgb outline, Rgb top, Rgb bottom, float radius)
{
    const auto size = static_cast<float>(UiArt::CellSize);
    for (int y = 0; y < UiArt::CellSize; ++y) {
        for (int x = 0; x < UiArt::CellSize; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float outer = _Coverage(_RoundedDistance(px, py, size, 1.0f, radius));
            if (outer <= 0.0f) {
                continue;
            }
            // The outline is laid under the whole shape, so the soft edge of the fill blends into
            // it and not into the background.
            canvas.Blend(cellX + x, cellY + y, outline, outer);
            // Three more pixels of inset with three less of radius keep both corners on the same
            // centres, so the outline is equally thick all the way round. The radius must
            // therefore be at least 3; the smallest used is 10.
            const float inner = _Coverage(_RoundedDistance(px, py, size, 4.0f, radius - 3.0f));
            if (inner > 0.0f) {
                const float t = std::clamp((py - 4.0f) / (size - 8.0f), 0.0f, 1.0f);
                canvas.Blend(cellX + x, cellY + y, Rgb::Mix(top, bottom, t), inner);
                // Pixel centres lie at halves, so this picks the three rows 5, 6 and 7.
                if (py > 5.0f && py < 8.0f) {
                    canvas.Blend(cellX + x, cellY + y, Rgb{1.0f, 1.0f, 1.0f}, 0.18f * inner);
                }
            }
        }
    }
}

// A thick stroke from (x0, y0) to (x1, y1) with round ends.
void _Stroke(Canvas& canvas, int cellX, int cellY, float x0, float y0, float x1, float y1, float width, Rgb color)
{
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float lengthSquared = dx * dx + dy * dy;
    for (int y = 0; y < UiArt::CellSize; ++y) {
        for (int x = 0; x < UiArt::CellSize; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Position of the nearest point along the stroke. Clamping it to the ends makes pixels
            // beyond them measure to the end point itself, which forms the round caps. The two
            // ends must differ, or this divides by zero.
            const float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / lengthSquared, 0.0f, 1.0f);
            const float ex = px - (x0 + dx * t);
            const float ey = py - (y0 + dy * t);
            const float coverage = _Coverage(std::sqrt(ex * ex + ey * ey) - width / 2.0f);
            if (coverage > 0.0f) {
                canvas.Blend(cellX + x, cellY + y, color, coverage);
            }
        }
    }
}

// The centre and radius are fixed pixel values, like the icons' stroke coordinates, and do not
// follow CellSize.
void _Disc(Canvas& canvas, int cellX, int cellY, Rgb color)
{
    canvas.FillCircle(static_cast<float>(cellX) + 32.0f, static_cast<float>(cellY) + 32.0f, 29.0f, color);
}

const Rgb White{1.0f, 1.0f, 1.0f};

void _Panel(Canvas& c, int x, int y)
{
    _Frame(c, x, y, Rgb::Hex(0x6B7AA1), Rgb::Hex(0x2A3150), Rgb::Hex(0x1C2136), 18.0f);
}
void _ButtonOk(Canvas& c, int x, int y)
{
    _Frame(c, x, y, Rgb::Hex(0x1E5E36), Rgb::Hex(0x43B36B), Rgb::Hex(0x2C8A4E), 16.0f);
}
void _ButtonNo(Canvas& c, int x, int y)
{
    _Frame(c, x, y, Rgb::Hex(0x6B1F1F), Rgb::Hex(0xC55252), Rgb::Hex(0x993737), 16.0f);
}
void _ButtonOff(Canvas& c, int x, int y)
{
    _Frame(c, x, y, Rgb::Hex(0x4A4A4A), Rgb::Hex(0x9A9A9A), Rgb::Hex(0x777777), 16.0f);
}
// The fill lightens downwards, the reverse of the panel and the buttons.
void _Field(Canvas& c, int x, int y)
{
    _Frame(c, x, y, Rgb::Hex(0x8E96AD), Rgb::Hex(0xE2E5EC), Rgb::Hex(0xF4F5F8), 10.0f);
}
void _IconCheck(Canvas& c, int x, int y)
{
    _Disc(c, x, y, Rgb::Hex(0x2C8A4E));
    _Stroke(c, x, y, 18.0f, 33.0f, 28.0f, 43.0f, 7.0f, White);
    // Starts where the first stroke ended, so the round ends merge into a smooth corner.
    _Stroke(c, x, y, 28.0f, 43.0f, 46.0f, 22.0f, 7.0f, White);
}
void _IconClose(Canvas& c, int x, int y)
{
    _Disc(c, x, y, Rgb::Hex(0x993737));
    _Stroke(c, x, y, 21.0f, 21.0f, 43.0f, 43.0f, 7.0f, White);
    _Stroke(c, x, y, 43.0f, 21.0f, 21.0f, 43.0f, 7.0f, White);
}
// Twelve spokes fading round the circle: the loading indicator.
void _IconLoading(Canvas& c, int x, int y)
{
    constexpr float Pi = 3.14159265f;
    for (int i = 0; i < 12; ++i) {
        // Spoke 0 points straight up and the rest follow clockwise in steps of 30 degrees: spoke 3
        // runs from (45, 32) to (57, 32).
        const float angle = static_cast<float>(i) * Pi / 6.0f;
        // From 0.25 at spoke 0 to 1 at spoke 11. It scales the colour, not the coverage, so dim
        // spokes are grey rather than see-through.
        const float shade = 0.25f + 0.75f * static_cast<float>(i) / 11.0f;
        _Stroke(c, x, y, 32.0f + 13.0f * std::sin(angle), 32.0f - 13.0f * std::cos(angle),
            32.0f + 25.0f * std::sin(angle), 32.0f - 25.0f * std::cos(angle), 6.0f, White * shade);
    }
}

struct Painter {
    const char* name;
    std::function<void(Canvas&, int, int)> paint;
};

// Adding at the end leaves the existing cells where they are; inserting earlier shifts every later
// sprite to the right.
const std::vector<Painter>& _Painters()
{
    static const std::vector<Painter> painters{
        {"panel", _Panel},
        {"button_ok", _ButtonOk},
        {"button_no", _ButtonNo},
        {"button_off", _ButtonOff},
        {"field", _Field},
        {"icon_check", _IconCheck},
        {"icon_close", _IconClose},
        {"icon_loading", _IconLoading},
    };
    return painters;
}

} // namespace

const std::vector<UiArt::Cell>& UiArt::Cells()
{
    // Built once, on the first call, as a single row: the third painter gets x = 2 * CellSize.
    static const std::vector<Cell> cells = [] {
        std::vector<Cell> list;
        int x = 0;
        for (const Painter& painter : _Painters()) {
            list.push_back({painter.name, x, 0, CellSize});
            x += CellSize;
        }
        return list;
    }();
    return cells;
}

Canvas UiArt::PaintSheet()
{
    Canvas canvas(CellSize * static_cast<int>(_Painters().size()), CellSize);
    for (std::size_t i = 0; i < _Painters().size(); ++i) {
        // Cells are made from the painters in order, so index i means the same sprite in both
        // lists.
        _Painters()[i].paint(canvas, Cells()[i].x, Cells()[i].y);
    }
    return canvas;
}

std::string UiArt::Atlas()
{
    std::ostringstream out;
    out << "{\"pixelsPerUnit\": 100,\n \"sprites\": [";
    bool first = true;
    for (const Cell& cell : Cells()) {
        // The comma goes before every entry but the first, since JSON allows none after the last.
        // Names are written unescaped, so they must contain no quotes or backslashes.
        out << (first ? "\n" : ",\n") << "  {\"name\": \"" << cell.name << "\", \"x\": " << cell.x
            << ", \"y\": " << cell.y << ", \"w\": " << cell.size << ", \"h\": " << cell.size << "}";
        first = false;
    }
    out << "\n ]}\n";
    return out.str();
}

} // namespace Tools::AssetGen
