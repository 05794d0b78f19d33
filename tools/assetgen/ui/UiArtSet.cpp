#include "assetgen/ui/UiArtSet.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include <CLI/CLI.hpp>

#include "assetgen/ui/UiArt.h"

namespace Tools::AssetGen {

const std::vector<UiArtSet::Entry>& UiArtSet::Entries()
{
    static const std::vector<Entry> entries{
        {std::string(DialogSheetPath) + ".png", [] { return UiArt::PaintSheet().EncodePng(); }},
        {std::string(DialogSheetPath) + ".json",
            [] {
                const std::string atlas = UiArt::Atlas();
                return std::vector<std::uint8_t>(atlas.begin(), atlas.end());
            }},
    };
    return entries;
}

bool UiArtSet::WriteAll(const std::filesystem::path& folder)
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

int UiArtSet::CheckAll(const std::filesystem::path& folder)
{
    int differing = 0;
    for (const Entry& entry : Entries()) {
        const std::filesystem::path file = folder / entry.path;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::printf("missing: %s\n", file.string().c_str());
            ++differing;
            continue;
        }
        const std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (stored != entry.make()) {
            std::printf("differs: %s\n", file.string().c_str());
            ++differing;
        }
    }
    return differing;
}

void UiArtSet::Register(CLI::App& app)
{
    // CLI11 writes the options while parsing, after this call has returned.
    struct Options {
        std::string folder = "resources";
        bool check = false;
    };
    auto options = std::make_shared<Options>();
    CLI::App* ui = app.add_subcommand("ui", "Paints the dialog and widget sprite sheet with its atlas");
    ui->add_option("--out", options->folder, "The resource folder")->capture_default_str();
    ui->add_flag("--check", options->check, "Compare the folder with what would be written instead of writing");
    ui->callback([options] {
        if (options->check) {
            const int differing = CheckAll(options->folder);
            std::printf("%d of %zu interface art files differ\n", differing, Entries().size());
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
