/*
 * Paints the runner's texture for one of two looks. Paint chooses the hoodie colours and the back
 * print, then walks over every face of every body part and asks _Texel for the colour of each
 * position in the cell. _Texel is a plain decision by part, face and position, with its patterns
 * laid out for cells of 32 by 32 texels. Paint then darkens the rim and writes the result to the
 * canvas.
 */
#include "assetgen/art/RunnerSkins.h"

#include <array>
#include <cmath>

#include "game/layouts/world/WorldArt.h"

namespace Tools::AssetGen {

namespace {

using WorldArt = Client::Game::WorldArt;
using Part = WorldArt::Part;

// Face columns, as in the atlas.
constexpr int PositiveX = 0;
constexpr int NegativeX = 1;
constexpr int PositiveY = 2;
constexpr int NegativeY = 3;
constexpr int Front = 4;
constexpr int Back = 5;

// The skin colour. Inside the members of RunnerSkins the same name means the enum Skin, so this
// constant is reachable by its short name just in the free functions here.
const Rgb Skin = Rgb::Hex(0xE8B894);
const Rgb Hair = Rgb::Hex(0x4A2E1F);
const Rgb Jeans = Rgb::Hex(0x34456B);
const Rgb Shoe = Rgb::Hex(0xE9ECEF);
const Rgb Sole = Rgb::Hex(0x3D3D3D);

struct Look {
    Rgb hoodie;
    Rgb trim;
    // Chooses the back print: the letters when true, the star when false.
    bool lettering = true;
};

/// 3 x 5 pixel glyphs of the back print, rows top down.
constexpr std::array<std::array<const char*, 5>, 3> Letters = {{
    {"##.", "#.#", "##.", "#.#", "#.#"},
    {"#.#", "#.#", "#.#", "#.#", "###"},
    {"#.#", "###", "###", "###", "#.#"},
}};

// Halving the coordinates gives each 2 x 2 block one hash, so the cloth and skin look coarsely
// pixelled: x = 6 and x = 7 share a tone. Each area passes its own seed.
Rgb _Shade(Rgb color, int x, int y, std::uint32_t seed)
{
    return color * (0.94f + 0.12f * Noise::Hash(x / 2, y / 2, seed));
}

/// The colour of texel (x, y) (0..31 inside the cell, y down) of a face.
Rgb _Texel(Part part, int face, int x, int y, const Look& look)
{
    switch (part) {
    case Part::Head: {
        if (face == PositiveY || face == Back) {
            return _Shade(Hair, x, y, 1);
        }
        if (face == NegativeY) {
            return _Shade(Skin * 0.85f, x, y, 2);
        }
        // A fringe of eight rows on the front and both sides; the other faces have already
        // returned.
        if (y < 8) {
            return _Shade(Hair, x, y, 3);
        }
        // The side hair in the else branch is mirrored, 13 columns on each side: x from 19 to 31
        // on PositiveX and from 0 to 12 on NegativeX.
        if (face == Front) {
            const bool eye = y >= 13 && y < 17 && ((x >= 7 && x < 11) || (x >= 21 && x < 25));
            if (eye) {
                // Each eye is 4 x 4 texels, and its second column is white as a highlight.
                return (x == 8 || x == 22) ? Rgb{1, 1, 1} : Rgb::Hex(0x1B1B1B);
            }
            if (y >= 23 && y < 25 && x >= 12 && x < 20) {
                return Rgb::Hex(0x8C4A3C);
            }
            if (y >= 17 && y < 19 && (x < 5 || x >= 27)) {
                return Skin * 0.9f;
            }
        } else if (y < 14 && (face == PositiveX ? x > 18 : x < 13)) {
            // Side hair grows towards the back of the head.
            return _Shade(Hair, x, y, 4);
        }
        return _Shade(Skin, x, y, 5);
    }
    case Part::Body: {
        // The body is built in layers: each rule below may replace or darken the cloth left by
        // those before it, so their order matters.
        Rgb cloth = _Shade(look.hoodie, x, y, 6);
        if (y >= 28) {
            cloth = look.trim;
        }
        if (face == Front && (x == 15 || x == 16) && y > 4) {
            cloth = look.trim;
        }
        // Multiplies instead of replacing, so the trim strip down the middle still shows on the
        // pocket.
        if (face == Front && y > 18 && y < 26 && x > 6 && x < 25) {
            cloth = cloth * 0.85f; // the front pocket
        }
        if (face == Back && y >= 8 && y < 18) {
            if (look.lettering) {
                // "RUN", three glyphs of 3 x 5 cells of 2 x 2 texels.
                const int gx = (x - 4) / 2;
                const int gy = (y - 8) / 2;
                // A letter takes four cells, three of glyph and one of gap. At x = 13, gx is 4:
                // letter 1, column 0. At x = 26, gx is 11: letter 2, column 3, which is gap.
                const int letter = gx / 4;
                const int column = gx % 4;
                // The bounds come before the array access and must stay there. Division rounds
                // towards zero, so x = 3 would also give gx = 0, and x = 0 would give a negative
                // column.
                if (x >= 4 && letter < 3 && column < 3 && gy < 5
                    && Letters[static_cast<std::size_t>(letter)][static_cast<std::size_t>(gy)][column] == '#') {
                    cloth = Rgb{1, 1, 1};
                }
            } else {
                // A five-pointed star around (16, 13).
                const float dx = static_cast<float>(x) + 0.5f - 16.0f;
                const float dy = static_cast<float>(y) + 0.5f - 13.0f;
                const float angle = std::atan2(dy, dx);
                const float radius = std::hypot(dx, dy);
                // The absolute cosine peaks five times per turn, so the outline swings between 3.0
                // and 5.8 texels from the centre. The cube of it narrows the peaks into points.
                const float edge = 3.0f + 2.8f * std::pow(std::abs(std::cos(angle * 2.5f + 1.5708f)), 3.0f);
                if (radius < edge) {
                    cloth = Rgb::Hex(0xFFD166);
                }
            }
        }
        if (face == PositiveY && (x < 6 || x >= 26)) {
            cloth = look.trim; // shoulders
        }
        return cloth;
    }
    case Part::Arm: {
        if (face == NegativeY) {
            return _Shade(Skin, x, y, 7);
        }
        if (face == PositiveY) {
            return _Shade(look.hoodie, x, y, 8);
        }
        if (y < 20) {
            return _Shade(look.hoodie, x, y, 9);
        }
        // Rows 20 and 21 are the cuff; below them the bare hand begins.
        return y < 22 ? look.trim : _Shade(Skin, x, y, 10);
    }
    case Part::Leg: {
        if (face == NegativeY) {
            return Sole;
        }
        if (face == PositiveY) {
            return _Shade(Jeans, x, y, 11);
        }
        if (y >= 30) {
            return Sole;
        }
        if (y >= 24) {
            // The first two shoe rows on the front are a flat red.
            return (face == Front && y < 26) ? Rgb::Hex(0xD00000) : _Shade(Shoe, x, y, 12);
        }
        // Columns 2 and 29 are darkened as seams down the leg.
        return _Shade(Jeans, x, y, 13) * (x == 2 || x == 29 ? 0.8f : 1.0f);
    }
    }
    // A part without a case above comes out in glaring magenta.
    return Rgb{1, 0, 1};
}

} // namespace

Canvas RunnerSkins::Paint(Skin skin)
{
    // Any value other than English gets the red hoodie with the star.
    const Look look = skin == Skin::English ? Look{Rgb::Hex(0x2F6FB3), Rgb::Hex(0x1D3F66), true}
                                            : Look{Rgb::Hex(0xB8322C), Rgb::Hex(0x6E1B17), false};
    Canvas canvas(WorldArt::RunnerWidth, WorldArt::RunnerHeight);
    for (int p = 0; p < WorldArt::PartCount; ++p) {
        for (int face = 0; face < WorldArt::FaceCount; ++face) {
            // The same face number picks the cell here and the pattern in _Texel, so the face
            // constants must agree with the order RunnerCell uses. The part values must likewise
            // run from 0 to PartCount - 1.
            const WorldArt::Cell cell = WorldArt::RunnerCell(static_cast<Part>(p), face);
            for (int y = 0; y < cell.height; ++y) {
                for (int x = 0; x < cell.width; ++x) {
                    Rgb color = _Texel(static_cast<Part>(p), face, x, y, look);
                    // A one-texel darker rim keeps the blocks apart.
                    if (x == 0 || y == 0 || x == cell.width - 1 || y == cell.height - 1) {
                        color = color * 0.8f;
                    }
                    canvas.Set(cell.x + x, cell.y + y, color);
                }
            }
        }
    }
    return canvas;
}

} // namespace Tools::AssetGen
