/*
 * Paints the sheet of one cube design and writes the atlas text that goes with it. A design is a
 * pair of functions from face coordinates to a colour, and All builds the fixed list of them.
 * Paint runs both functions over their cells texel by texel, with the bevel applied to each
 * result, and then makes the icon by reading those finished cells back. The face painters keep no
 * state and pass fixed seeds to the noise. Inside a painter the later steps cover the earlier
 * ones, so the order of statements is the order of the layers.
 */
#include "assetgen/art/CubeDesigns.h"

#include <algorithm>
#include <cmath>

#include "game/layouts/world/WorldArt.h"

namespace Tools::AssetGen {

namespace {

using WorldArt = Client::Game::WorldArt;

float _Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// Scales the brightness by noise centred on one half, so a noise value of 0.5 leaves the colour as
// it is. With amount 0.1 a value of 0.75 gives 1 + 0.25 * 0.1 * 2 = 1.05. A larger scale makes the
// grain finer.
Rgb _Grain(Rgb base, float u, float v, std::uint32_t seed, float amount, float scale = 16.0f)
{
    const float n = Noise::Fractal(u * scale, v * scale, seed, 3) - 0.5f;
    return base * (1.0f + n * amount * 2.0f);
}

/// Bricks in `rows` courses, every other course shifted by half a brick.
Rgb _Bricks(float u, float v, int rows, int perRow, Rgb mortar, std::uint32_t seed)
{
    const float row = v * static_cast<float>(rows);
    const int rowIndex = static_cast<int>(row);
    // Works in brick widths. With 4 rows and 2 per row, (u, v) = (0.9, 0.3) lies in course 1, so
    // shifted is 1.8 + 0.5 = 2.3: brick 2, three tenths of the way across.
    const float shifted = u * static_cast<float>(perRow) + (rowIndex % 2 == 0 ? 0.0f : 0.5f);
    const int brickIndex = static_cast<int>(std::floor(shifted));
    const float fu = shifted - std::floor(shifted);
    const float fv = row - std::floor(row);
    // The joint is the left and top strip of each brick. The two limits differ because bricks are
    // wider than high: with 6 courses of 3 on a 128 texel face they come to about 2.6 and 2.1
    // texels, which looks even.
    if (fu < 0.06f || fv < 0.1f) {
        return _Grain(mortar, u, v, seed + 7, 0.1f);
    }
    // Hashing the brick's indices instead of the coordinates gives one tone to the whole brick.
    const float tone = Noise::Hash(brickIndex, rowIndex, seed);
    const Rgb brick = Rgb::Mix(Rgb::Hex(0x9E3F2C), Rgb::Hex(0xC2603F), tone);
    return _Grain(brick, u, v, seed, 0.18f, 24.0f);
}

/// Thin bright lines where fractal noise crosses one half.
float _Ridge(float u, float v, std::uint32_t seed, float scale, float width)
{
    const float n = Noise::Fractal(u * scale, v * scale, seed, 3);
    // Falls off linearly on both sides of the crossing: with width 0.02 a noise value of 0.51
    // gives 0.5, and beyond 0.48 or 0.52 the result is 0. The width is a divisor and must be above
    // zero.
    return _Clamp01(1.0f - std::abs(n - 0.5f) / width);
}

Rgb _Street(float u, float v, bool top)
{
    if (top) {
        Rgb asphalt = _Grain(Rgb::Hex(0x5F6368), u, v, 11, 0.12f, 32.0f);
        // A dashed centre line along the road (v runs along it on the top).
        if (std::abs(u - 0.5f) < 0.035f && v > 0.2f && v < 0.8f) {
            asphalt = Rgb::Mix(asphalt, Rgb::Hex(0xF2C94C), 0.9f);
        }
        return asphalt;
    }
    Rgb concrete = _Grain(Rgb::Hex(0x9AA0A6), u, v, 12, 0.1f, 20.0f);
    // A darker seam across the middle of the wall, 3% of the face high.
    if (std::abs(v - 0.5f) < 0.015f) {
        concrete = concrete * 0.8f;
    }
    return concrete;
}

Rgb _Grass(float u, float v, bool top)
{
    const Rgb grass = Rgb::Hex(0x5FA346);
    if (top) {
        // The noise runs at 64 across and 20 along v, so its spots are stretched along v and read
        // as blades.
        const float blades = Noise::Value(u * 64.0f, v * 20.0f, 31);
        return _Grain(grass, u, v, 32, 0.15f) * (0.85f + blades * 0.3f);
    }
    // The second noise coordinate is constant, so the lip depends on u alone and each column has
    // one clean border between grass and dirt.
    const float lip = 0.2f + 0.06f * Noise::Value(u * 12.0f, 0.0f, 33);
    if (v < lip) {
        return _Grain(grass, u, v, 34, 0.15f);
    }
    Rgb dirt = _Grain(Rgb::Hex(0x7A5230), u, v, 35, 0.2f, 24.0f);
    // The casts cut the face into 20 by 20 squares with one hash each, so a pebble fills a whole
    // square of about 6 texels.
    if (Noise::Hash(static_cast<int>(u * 20.0f), static_cast<int>(v * 20.0f), 36) > 0.93f) {
        dirt = Rgb::Hex(0x9C8A78);
    }
    return dirt;
}

Rgb _Ice(float u, float v, bool top)
{
    // The side starts 0.2 further towards the deeper blue, so it runs from 0.2 to 0.9 where the
    // top runs from 0 to 0.7.
    Rgb ice = Rgb::Mix(Rgb::Hex(0xCFEFFC), Rgb::Hex(0x8CCBEA), v * 0.7f + (top ? 0.0f : 0.2f));
    ice = _Grain(ice, u, v, 41, 0.05f);
    // A diagonal highlight along u + v = 0.7. White is strongest at 0.5 on that line and fades to
    // nothing 0.08 away; at u + v = 0.74 it is 0.25.
    const float streak = std::abs((u + v) - 0.7f);
    if (streak < 0.08f) {
        ice = Rgb::Mix(ice, Rgb{1, 1, 1}, 0.5f * (1.0f - streak / 0.08f));
    }
    const float crack = _Ridge(u, v, top ? 42 : 43, 3.0f, 0.02f);
    return Rgb::Mix(ice, Rgb::Hex(0x5A9BC4), crack * 0.8f);
}

Rgb _Lava(float u, float v, bool top)
{
    const Rgb rock = _Grain(Rgb::Hex(0x2B1D1A), u, v, 51, 0.3f, 20.0f);
    const float crack = _Ridge(u, v, top ? 52 : 53, top ? 3.5f : 2.5f, 0.035f);
    // The seed and scale must match those of crack, so that the wide glow surrounds the same line.
    // At a noise value of 0.53 crack is about 0.14 while glow is still about 0.67. The bright core
    // is mixed in last to stay on top of the orange.
    const float glow = _Ridge(u, v, top ? 52 : 53, top ? 3.5f : 2.5f, 0.09f);
    Rgb lava = Rgb::Mix(rock, Rgb::Hex(0xE0582A), glow * 0.6f);
    return Rgb::Mix(lava, Rgb::Hex(0xFFD166), crack);
}

Rgb _Hospital(float u, float v, bool top)
{
    const int tiles = 4;
    const float fu = u * tiles - std::floor(u * tiles);
    const float fv = v * tiles - std::floor(v * tiles);
    Rgb tile = _Grain(Rgb::Hex(0xEDEFF0), u, v, 61, 0.03f);
    if (fu < 0.05f || fv < 0.05f) {
        tile = Rgb::Hex(0xB8C0C4);
    }
    if (!top) {
        // Two bars, each 0.16 thick and 0.5 long, crossing at the centre. They replace the tile
        // colour outright, so the joints do not show through.
        const bool crossBar = (std::abs(u - 0.5f) < 0.08f && std::abs(v - 0.5f) < 0.25f)
            || (std::abs(v - 0.5f) < 0.08f && std::abs(u - 0.5f) < 0.25f);
        if (crossBar) {
            tile = Rgb::Hex(0xD93A3A);
        }
    }
    return tile;
}

Rgb _Lab(float u, float v, bool top)
{
    Rgb metal = _Grain(Rgb::Hex(0x5C6BC0), u, v, 71, 0.06f, 40.0f);
    metal = metal * (0.9f + 0.2f * (1.0f - v));
    // Distance to the nearest edge of the face, so a band of constant inset is a square frame.
    const float inset = std::min({u, v, 1.0f - u, 1.0f - v});
    if (std::abs(inset - 0.12f) < 0.012f) {
        metal = metal * 0.65f;
    }
    for (float cu : {0.2f, 0.8f}) {
        for (float cv : {0.2f, 0.8f}) {
            if (std::hypot(u - cu, v - cv) < 0.03f) {
                metal = Rgb::Hex(0xC5CAE9);
            }
        }
    }
    // Drawn last, the warning band covers the frame and most of the lower two rivets. Adding v to
    // u slants the stripes, and each is 1/8 of the face wide: u + v = 1.0 gives 8, yellow, and
    // 1.125 gives 9, dark.
    if (!top && v > 0.78f) {
        const bool stripe = static_cast<int>(std::floor((u + v) * 8.0f)) % 2 == 0;
        metal = stripe ? Rgb::Hex(0xF2C94C) : Rgb::Hex(0x222222);
    }
    return metal;
}

Rgb _NightCity(float u, float v, bool top)
{
    if (top) {
        return _Grain(Rgb::Hex(0x2F3B42), u, v, 81, 0.15f, 32.0f);
    }
    Rgb wall = _Grain(Rgb::Hex(0x37474F), u, v, 82, 0.08f);
    const int columns = 4;
    const int rows = 5;
    const float cu = u * columns;
    const float cv = v * rows;
    const float fu = cu - std::floor(cu);
    const float fv = cv - std::floor(cv);
    // The window is the middle half of its grid cell in both directions; the rest stays wall.
    if (fu > 0.25f && fu < 0.75f && fv > 0.25f && fv < 0.75f) {
        // The truncated cell numbers give the whole window one answer. The tone of a lit window
        // below uses another seed, so that it does not follow from the value that lit it.
        const bool lit = Noise::Hash(static_cast<int>(cu), static_cast<int>(cv), 83) > 0.45f;
        wall = lit ? Rgb::Mix(
                   Rgb::Hex(0xFFE082), Rgb::Hex(0xFFB74D), Noise::Hash(static_cast<int>(cu), static_cast<int>(cv), 84))
                   : Rgb::Hex(0x1C262B);
    }
    return wall;
}

Rgb _Desert(float u, float v, bool top)
{
    // Nine waves down the face, with the noise shifting the phase to bend them. On the side the
    // factor 0.4 keeps the mix between 0.3 and 0.7, so the ripples are fainter there.
    const float ripple = std::sin((v * 9.0f + Noise::Value(u * 4.0f, v * 4.0f, 91) * 1.5f) * 6.2831853f);
    Rgb sand = Rgb::Mix(Rgb::Hex(0xD9B26F), Rgb::Hex(0xE8C98C), 0.5f + 0.5f * ripple * (top ? 1.0f : 0.4f));
    sand = _Grain(sand, u, v, 92, 0.08f, 48.0f);
    if (!top && v > 0.7f) {
        sand = sand * 0.88f;
    }
    return sand;
}

Rgb _Neon(float u, float v, bool top)
{
    Rgb dark = _Grain(Rgb::Hex(0x1A1026), u, v, 101, 0.1f);
    const float border = std::min({u, v, 1.0f - u, 1.0f - v});
    // Brightest on the square 0.1 in from the edge and falling off exponentially: 0.05 away it is
    // down to exp(-3), about 0.05.
    const float glow = std::exp(-std::abs(border - 0.1f) * 60.0f);
    dark = dark + Rgb::Hex(0xE040FB) * glow;
    // The larger of the two centre distances is constant along a square, so the cyan line is a
    // smaller square inside the magenta one.
    const float inner = std::max(std::abs(u - 0.5f), std::abs(v - 0.5f));
    const float cyan = std::exp(-std::abs(inner - (top ? 0.18f : 0.22f)) * 80.0f);
    dark = dark + Rgb::Hex(0x18FFFF) * (cyan * 0.8f);
    // The two glows are added rather than mixed and can push a channel past 1, hence the clamp.
    return {_Clamp01(dark.r), _Clamp01(dark.g), _Clamp01(dark.b)};
}

/// Darkens the face's rim and lights its upper-left edge, so neighbouring
/// cubes of the road stay apart.
Rgb _Bevel(Rgb color, float u, float v)
{
    const float rim = std::min({u, v, 1.0f - u, 1.0f - v});
    if (rim < 0.035f) {
        return color * 0.55f;
    }
    if (rim < 0.07f) {
        // Lit edges win at shared corners: the upper right and lower left corners of this band
        // count as light.
        const bool lightSide = u < 0.07f || v < 0.07f;
        return lightSide ? Rgb::Mix(color, Rgb{1, 1, 1}, 0.25f) : color * 0.78f;
    }
    return color;
}

void _PaintCell(Canvas& canvas, const WorldArt::Cell& cell, const CubeDesigns::FacePainter& painter)
{
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            // Samples at texel centres, so u and v stay strictly between 0 and 1. With 128 texels
            // they run from about 0.004 to 0.996, and a painter's floor(v * rows) never reaches
            // rows.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(cell.width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(cell.height);
            canvas.Set(cell.x + x, cell.y + y, _Bevel(painter(u, v), u, v));
        }
    }
}

/// A small cube in three-quarter view: the top face as a rhombus over two
/// side faces, the right one in shade.
void _PaintIcon(Canvas& canvas, const WorldArt::Cell& cell)
{
    const float cx = static_cast<float>(cell.x) + static_cast<float>(cell.width) * 0.5f;
    // In a 128 texel cell size is about 53.8, half the cube's width. The side faces are then about
    // 61.8 high, the difference between bottomY and midY.
    const float size = static_cast<float>(cell.width) * 0.42f;
    const float topY = static_cast<float>(cell.y) + static_cast<float>(cell.height) * 0.1f;
    const float midY = topY + size * 0.5f;
    const float bottomY = midY + size * 1.15f;
    for (int y = cell.y; y < cell.y + cell.height; ++y) {
        for (int x = cell.x; x < cell.x + cell.width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float dx = (px - cx) / size;
            // The top rhombus: |dx| + |dy| <= 1 around (cx, midY) with half height 0.5.
            const float dyTop = (py - midY) / (size * 0.5f);
            if (std::abs(dx) + std::abs(dyTop) <= 1.0f) {
                // Turns the rhombus back into the square face: its right corner (1, 0) gives u =
                // 1, v = 0, the left corner gives u = 0, v = 1, and the lowest corner gives the
                // face's origin. The factor 127 relies on a 128 texel source cell.
                const float u = _Clamp01((dx - dyTop + 1.0f) * 0.5f);
                const float v = _Clamp01((-dx - dyTop + 1.0f) * 0.5f);
                canvas.Set(x, y,
                    canvas.Get(WorldArt::CubeTopCell.x + static_cast<int>(u * 127.0f),
                        WorldArt::CubeTopCell.y + static_cast<int>(v * 127.0f)));
                continue;
            }
            // Left and right of the cube the texel is not written and keeps what the canvas held.
            if (std::abs(dx) > 1.0f) {
                continue;
            }
            // The side faces hang below the rhombus's lower edges.
            const float edgeY = midY + (size * 0.5f) * (1.0f - std::abs(dx));
            const float depth = (py - edgeY) / (bottomY - midY);
            // Depth is measured from the slanted edge straight down, so the side texture is
            // sheared to follow the rhombus.
            if (py < edgeY || depth > 1.0f) {
                continue;
            }
            // Both halves run from 0 to 1 left to right, so each visible side shows the complete
            // side face.
            const float u = dx < 0.0f ? dx + 1.0f : dx;
            const Rgb side = canvas.Get(WorldArt::CubeSideCell.x + static_cast<int>(_Clamp01(u) * 127.0f),
                WorldArt::CubeSideCell.y + static_cast<int>(_Clamp01(depth) * 127.0f));
            canvas.Set(x, y, side * (dx < 0.0f ? 0.85f : 0.62f));
        }
    }
}

} // namespace

const std::vector<CubeDesigns::Design>& CubeDesigns::All()
{
    // Turns one painter with a top flag into the two functions a design needs. The function
    // pointer is captured by value, so the result does not depend on this lambda living on.
    const auto design = [](std::string name, Rgb (*paint)(float, float, bool)) {
        return Design{std::move(name), [paint](float u, float v) { return paint(u, v, true); },
            [paint](float u, float v) { return paint(u, v, false); }};
    };
    // Built on the first call and shared by later ones. The position sets the id, so an entry put
    // in the middle renumbers those after it; new designs belong at the end. Brick is written out
    // because its faces differ in course count and seed, not in a flag.
    static const std::vector<Design> designs{
        design("street", _Street),
        Design{"brick", [](float u, float v) { return _Bricks(u, v, 4, 2, Rgb::Hex(0xCFC6B8), 21); },
            [](float u, float v) { return _Bricks(u, v, 6, 3, Rgb::Hex(0xCFC6B8), 22); }},
        design("grass", _Grass),
        design("ice", _Ice),
        design("lava", _Lava),
        design("hospital", _Hospital),
        design("lab", _Lab),
        design("nightcity", _NightCity),
        design("desert", _Desert),
        design("neon", _Neon),
    };
    return designs;
}

Canvas CubeDesigns::Paint(const Design& design)
{
    Canvas sheet(WorldArt::CubeSheetWidth, WorldArt::CubeSheetHeight);
    _PaintCell(sheet, WorldArt::CubeTopCell, design.top);
    _PaintCell(sheet, WorldArt::CubeSideCell, design.side);
    // Must come after both faces, since the icon samples their cells, bevel included.
    _PaintIcon(sheet, WorldArt::CubeIconCell);
    return sheet;
}

std::string CubeDesigns::Atlas()
{
    // The name goes into the JSON unescaped, so it must not contain quotes or backslashes.
    const auto entry = [](const char* name, const WorldArt::Cell& cell) {
        return std::string("{\"name\": \"") + name + "\", \"x\": " + std::to_string(cell.x)
            + ", \"y\": " + std::to_string(cell.y) + ", \"w\": " + std::to_string(cell.width)
            + ", \"h\": " + std::to_string(cell.height) + "}";
    };
    // The text depends on the cell layout alone, so one atlas fits the sheet of any design. At 128
    // pixels per unit a 128 texel face is one unit wide.
    return "{\"pixelsPerUnit\": 128,\n \"sprites\": [\n  " + entry("top", WorldArt::CubeTopCell) + ",\n  "
        + entry("side", WorldArt::CubeSideCell) + ",\n  " + entry("cube4", WorldArt::CubeIconCell) + "\n ]}\n";
}

} // namespace Tools::AssetGen
