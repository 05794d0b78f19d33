#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Tools::AssetGen {

/// A colour with float channels in 0..1.
struct Rgb final {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    friend Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
    friend Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
    friend Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
    /// The colour of an HTML hex text such as 0x9AA0A6.
    static Rgb Hex(std::uint32_t rgb);
    static Rgb Mix(Rgb a, Rgb b, float t);
};

/// An RGBA picture being painted, rows top to bottom, encoded to PNG bytes
/// at the end. Painting is deterministic: the same calls give the same bytes.
class Canvas final {
public:
    Canvas(int width, int height);

    int width() const { return canvasWidth; }
    int height() const { return canvasHeight; }

    /// Sets a pixel (ignored outside the canvas).
    void Set(int x, int y, Rgb color, float alpha = 1.0f);
    /// Blends `color` over a pixel with `alpha` (ignored outside).
    void Blend(int x, int y, Rgb color, float alpha);
    Rgb Get(int x, int y) const;
    float AlphaAt(int x, int y) const;
    /// Blends over the rectangle [x0, x1) x [y0, y1).
    void FillRect(int x0, int y0, int x1, int y1, Rgb color, float alpha = 1.0f);
    /// Blends a disc with a one-pixel soft edge.
    void FillCircle(float cx, float cy, float radius, Rgb color, float alpha = 1.0f);
    /// Blends a triangle (pixel centres inside it).
    void FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgb color, float alpha = 1.0f);

    /// The picture as PNG file bytes.
    std::vector<std::uint8_t> EncodePng() const;

private:
    int canvasWidth = 0;
    int canvasHeight = 0;
    std::vector<float> pixels;
};

/// Deterministic noise for the generators: hashes of integer lattice points
/// and smooth value noise between them.
class Noise final {
public:
    Noise() = delete;
    /// A value in [0, 1) for the lattice point (x, y) and a seed.
    static float Hash(int x, int y, std::uint32_t seed);
    /// Smooth value noise in [0, 1) at (x, y), one lattice cell per unit.
    static float Value(float x, float y, std::uint32_t seed);
    /// Octaves of value noise, each twice as fine and half as strong.
    static float Fractal(float x, float y, std::uint32_t seed, int octaves);
};

} // namespace Tools::AssetGen
