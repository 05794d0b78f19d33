/*
 * Lists the sheet image and its atlas as path-and-generator pairs, one table that writing,
 * checking and the command line all share, so an entry added there reaches all three.
 */
#include "assetgen/ui/UiArtSet.h"

#include <cstdio>

#include "assetgen/ui/UiArt.h"

namespace Tools::AssetGen {

const std::vector<UiArtSet::Entry>& UiArtSet::Entries()
{
    // Built once, on the first call; painting and encoding wait until an entry's function is run.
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
    return WriteGeneratedFiles(folder, Entries());
}

int UiArtSet::CheckAll(const std::filesystem::path& folder)
{
    return CheckGeneratedFiles(folder, Entries());
}

void UiArtSet::Register(CLI::App& app)
{
    AddGeneratorCommand(
        app, "ui", "Paints the dialog and widget sprite sheet with its atlas", "interface art", &Entries);
}

} // namespace Tools::AssetGen
