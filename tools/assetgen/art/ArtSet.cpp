#include "assetgen/art/ArtSet.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include <CLI/CLI.hpp>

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
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> list;
        const auto& designs = CubeDesigns::All();
        for (std::size_t i = 0; i < designs.size(); ++i) {
            const std::string path = WorldArt::CubeSheetPath(static_cast<int>(i) + 1);
            const CubeDesigns::Design* design = &designs[i];
            list.push_back({path + ".png", [design] { return CubeDesigns::Paint(*design).EncodePng(); }});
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
    bool ok = true;
    for (const Entry& entry : Entries()) {
        const std::filesystem::path file = folder / entry.path;
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        const std::vector<std::uint8_t> bytes = entry.make();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            ok = false;
            continue;
        }
        std::printf("%s  %zu bytes\n", file.string().c_str(), bytes.size());
    }
    return ok;
}

int ArtSet::CheckAll(const std::filesystem::path& folder)
{
    int differing = 0;
    for (const Entry& entry : Entries()) {
        const std::filesystem::path file = folder / entry.path;
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::printf("missing: %s\n", file.string().c_str());
            ++differing;
            continue;
        }
        if (stored != entry.make()) {
            std::printf("differs: %s\n", file.string().c_str());
            ++differing;
        }
    }
    return differing;
}

void ArtSet::Register(CLI::App& app)
{
    // The options outlive this call: CLI11 writes them while parsing, after
    // main has registered every subcommand.
    struct Options {
        std::string folder = "resources";
        bool check = false;
    };
    auto options = std::make_shared<Options>();
    CLI::App* art = app.add_subcommand("art", "Paints the cube designs, backgrounds and runner skins as PNG files");
    art->add_option("--out", options->folder, "The resource folder")->capture_default_str();
    art->add_flag("--check", options->check, "Compare the folder with what would be written instead of writing");
    art->callback([options] {
        if (options->check) {
            const int differing = CheckAll(options->folder);
            std::printf("%d of %zu art files differ\n", differing, Entries().size());
            if (differing != 0) {
                throw CLI::RuntimeError(1);
            }
            return;
        }
        if (!WriteAll(options->folder)) {
            throw CLI::RuntimeError(1);
        }
    });
}

} // namespace Tools::AssetGen
