/*
 * Paints the backgrounds in code, from back to front: an opaque sky first, then lights,
 * silhouettes and overlays that cover what lies behind them. Small helpers draw the parts that
 * scenes share, and each scene picks its own colours, heights and seeds. All randomness comes from
 * Noise with fixed seeds, so a scene gives the same picture on each run, and changing a seed or a
 * draw order changes the file. Paint runs one scene on a fresh canvas, and Atlas describes the
 * result as a single sprite.
 */
#include "assetgen/art/Backgrounds.h"

#include <algorithm>
#include <cmath>

#include "game/layouts/world/WorldArt.h"

namespace Tools::AssetGen {

namespace {

using WorldArt = Client::Game::WorldArt;

constexpr float Pi = 3.14159265f;

// Fills each row with one colour, blending top to middle over the first 55% of the height and
// middle to bottom over the rest. At t = 0.775 the second blend is at (0.775 - 0.55) / 0.45 = 0.5,
// halfway. It uses Set, so it replaces whatever was on the canvas and must come first.
void _Sky(Canvas& c, Rgb top, Rgb middle, Rgb bottom)
{
    for (int y = 0; y < c.height(); ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(c.height() - 1);
        const Rgb color = t < 0.55f ? Rgb::Mix(top, middle, t / 0.55f) : Rgb::Mix(middle, bottom, (t - 0.55f) / 0.45f);
        for (int x = 0; x < c.width(); ++x) {
            c.Set(x, y, color);
        }
    }
}

// The second hash argument separates the draws for one star: 0 gives x, 1 gives y and 2 the
// brightness. Brightness drives both size and opacity, so a star at 0.4 has radius 0.92 and one
// near 1 has radius about 1.4.
void _Stars(Canvas& c, int count, float maxY, std::uint32_t seed)
{
    for (int i = 0; i < count; ++i) {
        const float x = Noise::Hash(i, 0, seed) * static_cast<float>(c.width());
        const float y = Noise::Hash(i, 1, seed) * maxY;
        const float bright = 0.4f + 0.6f * Noise::Hash(i, 2, seed);
        c.FillCircle(x, y, 0.6f + bright * 0.8f, Rgb{1, 1, 0.95f}, bright);
    }
}

/// A row of buildings whose tops stand between `low` and `high`, with some
/// lit windows.
void _Skyline(Canvas& c, float low, float high, Rgb color, float windowChance, std::uint32_t seed)
{
    // Starting up to 19 pixels left of the edge lets the first building be cut off, so the row
    // does not visibly begin at x = 0.
    int x = -static_cast<int>(Noise::Hash(0, 9, seed) * 20.0f);
    int index = 0;
    while (x < c.width()) {
        const int width = 18 + static_cast<int>(Noise::Hash(index, 0, seed) * 34.0f);
        // Rows count downwards, so a smaller value is a taller building and `low` is the highest
        // top.
        const int top = static_cast<int>(low + (high - low) * Noise::Hash(index, 1, seed));
        c.FillRect(x, top, x + width, c.height(), color);
        // About three buildings in ten get a mast, 2 pixels wide and 10 high.
        if (Noise::Hash(index, 4, seed) > 0.7f) {
            c.FillRect(x + width / 2 - 1, top - 10, x + width / 2 + 1, top, color);
        }
        for (int wy = top + 6; wy < c.height() - 4; wy += 9) {
            for (int wx = x + 4; wx < x + width - 5; wx += 7) {
                // The hash takes the window's pixel position, so moving or resizing a building
                // also changes which of its windows are lit.
                if (Noise::Hash(wx, wy, seed + 5) < windowChance) {
                    c.FillRect(wx, wy, wx + 3, wy + 4, Rgb::Hex(0xFFD98A), 0.85f);
                }
            }
        }
        // Widths run from 18 to 51 and gaps from 0 to 5, so x always advances and the loop ends.
        x += width + static_cast<int>(Noise::Hash(index, 2, seed) * 6.0f);
        ++index;
    }
}

void _Hills(Canvas& c, float base, float amplitude, float frequency, Rgb color, std::uint32_t seed)
{
    for (int x = 0; x < c.width(); ++x) {
        const float fx = static_cast<float>(x) / static_cast<float>(c.width());
        const float h = base
            - amplitude
                * (0.6f * std::sin(fx * frequency * 2.0f * Pi + static_cast<float>(seed))
                    + 0.4f * Noise::Fractal(fx * 6.0f, 0.0f, seed, 3));
        c.FillRect(x, static_cast<int>(h), x + 1, c.height(), color);
    }
}

// Opacity grows downwards from 0.4 to nearly 1.0 times `strength`, then is scaled by the noise, so
// `strength` is an upper bound that is not reached. `from` must lie above the bottom edge for the
// haze to show.
void _Haze(Canvas& c, Rgb color, float strength, float from, std::uint32_t seed)
{
    for (int y = static_cast<int>(from); y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const float n = Noise::Fractal(static_cast<float>(x) / 60.0f, static_cast<float>(y) / 40.0f, seed, 4);
            const float t = (static_cast<float>(y) - from) / (static_cast<float>(c.height()) - from);
            c.Blend(x, y, color, strength * n * (0.4f + 0.6f * t));
        }
    }
}

void _SunsetCity(Canvas& c)
{
    _Sky(c, Rgb::Hex(0x3D2C5E), Rgb::Hex(0xE76F51), Rgb::Hex(0xF4A261));
    c.FillCircle(150.0f, 300.0f, 46.0f, Rgb::Hex(0xFFE8A3), 0.95f);
    // The far row is lighter and has few lit windows; the near one is darker, stands lower and is
    // painted over it, which gives the depth.
    _Skyline(c, 300.0f, 380.0f, Rgb::Hex(0x6D4C6F), 0.05f, 1);
    _Skyline(c, 340.0f, 440.0f, Rgb::Hex(0x3B2545), 0.15f, 2);
}

/// Broken buildings: blocks of random width and height whose tops are
/// torn (jagged by fine noise) and whose walls have dark holes.
void _JaggedSkyline(Canvas& c, float low, float high, Rgb color, std::uint32_t seed)
{
    int x = 0;
    int index = 0;
    while (x < c.width()) {
        const int width = 20 + static_cast<int>(Noise::Hash(index, 0, seed) * 30.0f);
        const float top = low + (high - low) * Noise::Hash(index, 1, seed);
        const bool broken = Noise::Hash(index, 2, seed) > 0.35f;
        for (int column = x; column < std::min(x + width, c.width()); ++column) {
            // Sampling the noise every fifth of a unit per column makes neighbouring columns
            // differ a little, so the edge looks torn. The tear only lowers the roof, by less than
            // 22 pixels.
            const float tear
                = broken ? 22.0f * Noise::Fractal(static_cast<float>(column) / 5.0f, 0.0f, seed + 3, 3) : 0.0f;
            c.FillRect(column, static_cast<int>(top + tear), column + 1, c.height(), color);
        }
        // Starting 26 pixels below the nominal top keeps the holes under the deepest possible
        // tear, so none floats in the sky.
        for (int wy = static_cast<int>(top) + 26; wy < c.height() - 6; wy += 12) {
            for (int wx = x + 4; wx < x + width - 6; wx += 8) {
                if (Noise::Hash(wx, wy, seed + 4) < 0.3f) {
                    c.FillRect(wx, wy, wx + 4, wy + 6, color * 0.55f);
                }
            }
        }
        x += width;
        ++index;
    }
}

void _Ruins(Canvas& c)
{
    _Sky(c, Rgb::Hex(0x3E3946), Rgb::Hex(0x6D6875), Rgb::Hex(0xB5838D));
    // Smoke rising from the city: thickest just above the rooftops.
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const float n = Noise::Fractal(static_cast<float>(x) / 50.0f, static_cast<float>(y) / 70.0f, 3, 4);
            const float t = static_cast<float>(y) / static_cast<float>(c.height());
            // Noise below 0.35 leaves clear sky, which breaks the smoke into patches. With n = 0.6
            // halfway down, the opacity is 0.25 * 1.2 * 0.5 = 0.15. The buildings come later and
            // cover the densest part.
            c.Blend(x, y, Rgb::Hex(0x2B2630), std::max(n - 0.35f, 0.0f) * 1.2f * t);
        }
    }
    _JaggedSkyline(c, 270.0f, 360.0f, Rgb::Hex(0x4A4252), 4);
    _JaggedSkyline(c, 330.0f, 430.0f, Rgb::Hex(0x27222D), 5);
    for (int i = 0; i < 40; ++i) {
        // The sparks use literal coordinates, x below 288 and y from 300 to 500, so they do not
        // follow a change of the canvas size.
        c.FillCircle(Noise::Hash(i, 0, 6) * 288.0f, 300.0f + Noise::Hash(i, 1, 6) * 200.0f, 1.0f, Rgb::Hex(0xFFB870),
            0.5f + 0.5f * Noise::Hash(i, 2, 6));
    }
}

void _Forest(Canvas& c)
{
    _Sky(c, Rgb::Hex(0x1D4E57), Rgb::Hex(0x2A9D8F), Rgb::Hex(0x8AB17D));
    const Rgb layers[3] = {Rgb::Hex(0x3F7F6E), Rgb::Hex(0x24594D), Rgb::Hex(0x123A32)};
    // Each layer stands 55 pixels lower than the last, is darker and has trees 20 pixels taller,
    // so nearer trees look bigger. Trees are spaced 18 apart but 32 wide, so they usually overlap
    // into a closed edge, and the rectangle fills the ground beneath them.
    for (int layer = 0; layer < 3; ++layer) {
        const float base = 330.0f + static_cast<float>(layer) * 55.0f;
        for (int i = 0; i < 18; ++i) {
            const float x = (static_cast<float>(i) + Noise::Hash(i, layer, 6)) * 18.0f - 10.0f;
            const float h = 70.0f + Noise::Hash(i, layer + 10, 6) * 70.0f + static_cast<float>(layer) * 20.0f;
            c.FillTriangle(x - 16.0f, base, x + 16.0f, base, x, base - h, layers[layer]);
        }
        c.FillRect(0, static_cast<int>(base), c.width(), c.height(), layers[layer]);
    }
}

void _Snowfield(Canvas& c)
{
    _Sky(c, Rgb::Hex(0x9DB4C0), Rgb::Hex(0xD8E9F0), Rgb::Hex(0xE9F5F9));
    _Hills(c, 330.0f, 40.0f, 1.3f, Rgb::Hex(0xC9DCE6), 7);
    _Hills(c, 390.0f, 30.0f, 2.1f, Rgb::Hex(0xF4FAFC), 8);
    for (int i = 0; i < 160; ++i) {
        const float x = Noise::Hash(i, 0, 9) * static_cast<float>(c.width());
        const float y = Noise::Hash(i, 1, 9) * static_cast<float>(c.height());
        c.FillCircle(x, y, 0.8f + Noise::Hash(i, 2, 9) * 1.4f, Rgb{1, 1, 1}, 0.8f);
    }
}

void _Volcano(Canvas& c)
{
    _Sky(c, Rgb::Hex(0x1B0A0C), Rgb::Hex(0x6A040F), Rgb::Hex(0x9B2226));
    // The glow goes under the cone, so only the part above the slopes remains visible; the crater
    // light further down goes on top of the rim.
    c.FillCircle(144.0f, 250.0f, 70.0f, Rgb::Hex(0xE85D04), 0.25f);
    c.FillTriangle(-40.0f, 470.0f, 328.0f, 470.0f, 144.0f, 250.0f, Rgb::Hex(0x250B0D));
    c.FillRect(118, 250, 170, 262, Rgb::Hex(0x250B0D));
    c.FillCircle(144.0f, 252.0f, 22.0f, Rgb::Hex(0xFFBA08), 0.85f);
    for (int stream = 0; stream < 3; ++stream) {
        float x = 134.0f + static_cast<float>(stream) * 10.0f;
        for (float y = 258.0f; y < 430.0f; y += 1.0f) {
            // Each stream wanders by noise, while the constant term pulls the outer two apart by
            // 0.35 pixels a row, about 60 over the 172 rows. That is gentler than the cone's slope
            // of 184 / 220 = 0.84, so the pull alone does not carry lava off the mountain.
            x += (Noise::Value(y / 14.0f, static_cast<float>(stream), 10) - 0.5f) * 1.6f
                + (static_cast<float>(stream) - 1.0f) * 0.35f;
            // The radius shrinks from 2.2 to about 1.35 at the lower end and stays positive over
            // this range of y.
            c.FillCircle(x, y, 2.2f - (y - 258.0f) / 200.0f, Rgb::Hex(0xF48C06), 0.9f);
        }
    }
    c.FillRect(0, 470, c.width(), c.height(), Rgb::Hex(0x160607));
    for (int i = 0; i < 70; ++i) {
        c.FillCircle(Noise::Hash(i, 0, 11) * 288.0f, Noise::Hash(i, 1, 11) * 300.0f, 1.0f, Rgb::Hex(0xFFBA08), 0.6f);
    }
}

void _Corridor(Canvas& c)
{
    // One-point perspective: walls, floor and ceiling meet a far door.
    const float vx = 144.0f;
    const float vy = 250.0f;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            // Both offsets are scaled so that the left and upper canvas edges lie at -1; the
            // vanishing point is 0, 0.
            const float dx = (static_cast<float>(x) - vx) / 144.0f;
            const float dy = (static_cast<float>(y) - vy) / 250.0f;
            Rgb color;
            if (std::abs(dy) > std::abs(dx) * 0.9f) {
                color = dy > 0.0f ? Rgb::Hex(0x8D9B92) : Rgb::Hex(0xE6ECE7);
                // Distance is the inverse of the height offset, which makes floor bands narrow
                // towards the door. For dy = 0.8 the doubled depth is 2.5, an even band and
                // darker; for dy = 0.6 it is 3.33, odd and plain. The lower limit of 0.02 avoids
                // dividing by zero at the horizon.
                const float depth = 1.0f / std::max(std::abs(dy), 0.02f);
                if (dy > 0.0f && static_cast<int>(depth * 2.0f) % 2 == 0) {
                    color = color * 0.92f;
                }
                // Ceiling lamps repeat every 3 units of depth. Row 170 has dy = -0.32 and depth
                // 3.125, which leaves 0.125 and is lit near the middle.
                if (dy < 0.0f && std::fmod(depth, 3.0f) < 0.5f && std::abs(dx) < std::abs(dy) * 0.4f) {
                    color = Rgb{1.0f, 1.0f, 0.95f};
                }
            } else {
                color = Rgb::Hex(0xCAD2C5) * (0.75f + 0.25f * std::min(std::abs(dx), 1.0f));
                // Scaling the limits by the side offset makes the wall stripes, one above and one
                // below eye level, converge on the vanishing point.
                if (std::abs(dy) < 0.08f * std::abs(dx) + 0.0f && std::abs(dy) > 0.04f * std::abs(dx)) {
                    color = Rgb::Hex(0x52796F);
                }
            }
            // Fog is full at the vanishing point and gone from offset 0.5 outwards. An offset of
            // 0.25 gives 0.5, which mixes in 30% of the fog colour. The door is painted afterwards
            // and stays clear.
            const float fog = std::clamp(1.0f - std::max(std::abs(dx), std::abs(dy)) * 2.0f, 0.0f, 1.0f);
            c.Set(x, y, Rgb::Mix(color, Rgb::Hex(0x2F3E46), fog * 0.6f));
        }
    }
    c.FillRect(128, 228, 160, 272, Rgb::Hex(0x354F52));
    c.FillRect(142, 246, 146, 250, Rgb::Hex(0xE63946));
}

void _Lab(Canvas& c)
{
    _Sky(c, Rgb::Hex(0x10002B), Rgb::Hex(0x3A0CA3), Rgb::Hex(0x240046));
    for (int x = 0; x < c.width(); x += 24) {
        c.FillRect(x, 0, x + 1, c.height(), Rgb::Hex(0x7B2CBF), 0.35f);
    }
    for (int y = 0; y < c.height(); y += 24) {
        c.FillRect(0, y, c.width(), y + 1, Rgb::Hex(0x7B2CBF), 0.35f);
    }
    for (int i = 0; i < 4; ++i) {
        const float x = 36.0f + static_cast<float>(i) * 72.0f;
        const float top = 200.0f + Noise::Hash(i, 0, 12) * 40.0f;
        // A faint wide glow lies under the narrower liquid, then the lid and the foot cover its
        // ends.
        c.FillRect(
            static_cast<int>(x) - 20, static_cast<int>(top), static_cast<int>(x) + 20, 430, Rgb::Hex(0x39FF14), 0.12f);
        c.FillRect(static_cast<int>(x) - 16, static_cast<int>(top) + 30, static_cast<int>(x) + 16, 420,
            Rgb::Hex(0x70E000), 0.45f);
        c.FillRect(static_cast<int>(x) - 22, static_cast<int>(top) - 8, static_cast<int>(x) + 22,
            static_cast<int>(top) + 4, Rgb::Hex(0x9D4EDD));
        c.FillRect(static_cast<int>(x) - 22, 420, static_cast<int>(x) + 22, 440, Rgb::Hex(0x9D4EDD));
        for (int b = 0; b < 6; ++b) {
            c.FillCircle(x + (Noise::Hash(i, b, 13) - 0.5f) * 20.0f, top + 50.0f + Noise::Hash(b, i, 13) * 330.0f, 2.5f,
                Rgb::Hex(0xCCFF33), 0.7f);
        }
    }
    // The floor goes last because bubble centres can reach almost y = 620, and it hides those
    // below the tanks.
    c.FillRect(0, 440, c.width(), c.height(), Rgb::Hex(0x150030));
}

void _Midnight(Canvas& c)
{
    _Sky(c, Rgb::Hex(0x050816), Rgb::Hex(0x0B132B), Rgb::Hex(0x1C2541));
    _Stars(c, 140, 330.0f, 14);
    c.FillCircle(210.0f, 110.0f, 26.0f, Rgb::Hex(0xF1F1E6));
    // A second disc in a night-sky colour, shifted up and right, cuts the full moon down to a
    // crescent.
    c.FillCircle(222.0f, 102.0f, 24.0f, Rgb::Hex(0x070B1E));
    _Skyline(c, 330.0f, 420.0f, Rgb::Hex(0x0A0F24), 0.2f, 15);
}

void _Sandstorm(Canvas& c)
{
    _Sky(c, Rgb::Hex(0xC49A4B), Rgb::Hex(0xE9C46A), Rgb::Hex(0xF4D58D));
    c.FillCircle(90.0f, 190.0f, 30.0f, Rgb::Hex(0xFFF3C4), 0.6f);
    _Hills(c, 360.0f, 45.0f, 0.9f, Rgb::Hex(0xD4A253), 16);
    _Hills(c, 420.0f, 35.0f, 1.6f, Rgb::Hex(0xB9833C), 17);
    // Painted last and from the top row, so the dust also veils the sun and both dunes.
    _Haze(c, Rgb::Hex(0xF1D6A0), 0.55f, 0.0f, 18);
}

void _MoonNight(Canvas& c)
{
    _Sky(c, Rgb::Hex(0x0D0D1F), Rgb::Hex(0x22223B), Rgb::Hex(0x4A4E69));
    _Stars(c, 90, 300.0f, 19);
    c.FillCircle(144.0f, 200.0f, 70.0f, Rgb::Hex(0xF2E9E4), 0.12f);
    c.FillCircle(144.0f, 200.0f, 56.0f, Rgb::Hex(0xF2E9E4));
    for (int i = 0; i < 7; ++i) {
        // Centres stay within 37 pixels of the moon's centre and radii below 11, so each crater
        // fits inside the disc of radius 56.
        c.FillCircle(120.0f + Noise::Hash(i, 0, 20) * 50.0f, 176.0f + Noise::Hash(i, 1, 20) * 50.0f,
            4.0f + Noise::Hash(i, 2, 20) * 7.0f, Rgb::Hex(0xC9ADA7), 0.6f);
    }
    _Hills(c, 380.0f, 40.0f, 1.1f, Rgb::Hex(0x2B2D42), 21);
    _Hills(c, 430.0f, 25.0f, 2.3f, Rgb::Hex(0x15162B), 22);
}

} // namespace

// The list is created once and its elements stay in place, which the art entries rely on when they
// keep pointers to them. Append new scenes: inserting one shifts the ids and sprite names of those
// after it.
const std::vector<Backgrounds::Background>& Backgrounds::All()
{
    static const std::vector<Background> backgrounds{
        {"sunset city", _SunsetCity},
        {"ruins", _Ruins},
        {"forest", _Forest},
        {"snowfield", _Snowfield},
        {"volcano", _Volcano},
        {"corridor", _Corridor},
        {"lab", _Lab},
        {"midnight", _Midnight},
        {"sandstorm", _Sandstorm},
        {"moon night", _MoonNight},
    };
    return backgrounds;
}

Canvas Backgrounds::Paint(const Background& background)
{
    Canvas canvas(WorldArt::BackgroundWidth, WorldArt::BackgroundHeight);
    background.paint(canvas);
    return canvas;
}

// The size comes from the same constants as the canvas in Paint, so the sprite covers the picture
// exactly. Id 3 gives the name "bg3".
std::string Backgrounds::Atlas(int id)
{
    return "{\"pixelsPerUnit\": 100,\n \"sprites\": [\n  {\"name\": \"bg" + std::to_string(id)
        + "\", \"x\": 0, \"y\": 0, \"w\": " + std::to_string(WorldArt::BackgroundWidth)
        + ", \"h\": " + std::to_string(WorldArt::BackgroundHeight) + "}\n ]}\n";
}

} // namespace Tools::AssetGen
