// Writes the 130 stage maps (and the tileset picture the map editor shows
// them with) into a folder:
//
//     stagegen resources/Texts/Tiled/Stage
//
// The output depends on nothing but the stage numbers, so running it again
// reproduces the committed files byte for byte.

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include <stb_image_write.h>

#include "stagegen/StageGenerator.h"

namespace {

bool WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// One 32 x 32 tile per tile number 1 to 7, a flat colour with a darker rim.
bool WriteTilesetPicture(const std::filesystem::path& file)
{
    constexpr int Tile = 32;
    constexpr int Count = 7;
    constexpr std::array<std::array<std::uint8_t, 3>, Count> Colours{{
        {200, 200, 200}, // Normal
        {70, 140, 230}, // Left
        {230, 140, 60}, // Right
        {80, 190, 90}, // Down
        {190, 80, 190}, // Up
        {240, 210, 40}, // Goal
        {240, 240, 240}, // Start
    }};
    std::vector<std::uint8_t> pixels(static_cast<size_t>(Tile * Count * Tile * 4));
    for (int y = 0; y < Tile; ++y) {
        for (int x = 0; x < Tile * Count; ++x) {
            const auto& colour = Colours[static_cast<size_t>(x / Tile)];
            const int lx = x % Tile;
            const bool rim = lx < 2 || lx >= Tile - 2 || y < 2 || y >= Tile - 2;
            std::uint8_t* p = &pixels[static_cast<size_t>((y * Tile * Count + x) * 4)];
            for (int c = 0; c < 3; ++c) {
                p[c] = rim ? static_cast<std::uint8_t>(colour[static_cast<size_t>(c)] / 2)
                           : colour[static_cast<size_t>(c)];
            }
            p[3] = 255;
        }
    }
    return stbi_write_png(file.string().c_str(), Tile * Count, Tile, 4, pixels.data(), Tile * Count * 4) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: stagegen OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "stagegen: cannot make " << folder << ": " << error.message() << "\n";
        return 1;
    }
    for (int stage = 1; stage <= StageGen::StageGenerator::StageCount; ++stage) {
        const auto file = folder / StageGen::StageGenerator::FileName(stage);
        if (!WriteText(file, StageGen::StageGenerator::Generate(stage))) {
            std::cerr << "stagegen: cannot write " << file << "\n";
            return 1;
        }
    }
    if (!WriteTilesetPicture(folder / "CubeTiledSheet.png")) {
        std::cerr << "stagegen: cannot write the tileset picture\n";
        return 1;
    }
    std::cout << "stagegen: wrote " << StageGen::StageGenerator::StageCount << " stages to " << folder.string() << "\n";
    return 0;
}
