/*
 * Builds the list of pictures and atlases once and hands it to the shared write, check and command
 * code. Each entry holds only a path and a lambda, so nothing is painted until a pass calls it.
 * Ids are list positions plus one, so reordering designs or backgrounds changes which picture
 * lands on which path.
 */
#include "assetgen/art/ArtSet.h"

#include <cstdio>

#include "assetgen/art/Backgrounds.h"
#include "assetgen/art/CubeDesigns.h"
#include "assetgen/art/RunnerSkins.h"
#include "game/layouts/world/WorldArt.h"

namespace Tools::AssetGen {

namespace {

using WorldArt = Client::Game::WorldArt;

std::vector<std::uint8_t> _Bytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

} // namespace

const std::vector<ArtSet::Entry>& ArtSet::Entries()
{
    // Built on the first call and kept for the whole run, so callers may hold the reference.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> list;
        const auto& designs = CubeDesigns::All();
        for (std::size_t i = 0; i < designs.size(); ++i) {
            const std::string path = WorldArt::CubeSheetPath(static_cast<int>(i) + 1);
            // The lambda keeps this pointer after the loop, so the designs must outlive the
            // entries and must not move in memory.
            const CubeDesigns::Design* design = &designs[i];
            list.push_back({path + ".png", [design] { return CubeDesigns::Paint(*design).EncodePng(); }});
            // All cube sheets get the same atlas text, while a background's atlas depends on its
            // id.
            list.push_back({path + ".json", [] { return _Bytes(CubeDesigns::Atlas()); }});
        }
        const auto& backgrounds = Backgrounds::All();
        for (std::size_t i = 0; i < backgrounds.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            const std::string path = WorldArt::BackgroundPath(id);
            const Backgrounds::Background* background = &backgrounds[i];
            list.push_back({path + ".png", [background] { return Backgrounds::Paint(*background).EncodePng(); }});
            list.push_back({path + ".json", [id] { return _Bytes(Backgrounds::Atlas(id)); }});
        }
        list.push_back({std::string(WorldArt::RunnerTexturePath) + ".png",
            [] { return RunnerSkins::Paint(RunnerSkins::Skin::English).EncodePng(); }});
        list.push_back({std::string(WorldArt::RunnerAnotherTexturePath) + ".png",
            [] { return RunnerSkins::Paint(RunnerSkins::Skin::Another).EncodePng(); }});
        return list;
    }();
    return entries;
}

bool ArtSet::WriteAll(const std::filesystem::path& folder)
{
    return WriteGeneratedFiles(folder, Entries());
}

int ArtSet::CheckAll(const std::filesystem::path& folder)
{
    return CheckGeneratedFiles(folder, Entries());
}

void ArtSet::Register(CLI::App& app)
{
    // Passing the function rather than its result delays building the list until the subcommand
    // runs.
    AddGeneratorCommand(
        app, "art", "Paints the cube designs, backgrounds and runner skins as PNG files", "art", &Entries);
}

} // namespace Tools::AssetGen
