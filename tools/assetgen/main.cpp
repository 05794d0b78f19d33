// assetgen: makes the game's generated content. Each kind of content is a
// subcommand: the sound effects and music, the run's pictures and the
// interface art.
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "assetgen/art/ArtSet.h"
#include "assetgen/sound/SoundSet.h"
#include "assetgen/ui/UiArtSet.h"

int main(int argc, char** argv)
{
    CLI::App app{"Makes the game's generated content"};
    app.require_subcommand(1);

    std::string soundFolder = "resources/Sounds";
    bool check = false;
    CLI::App* sounds = app.add_subcommand("sounds", "Writes the sound effects and music loops as WAV files");
    sounds->add_option("--out", soundFolder, "The sound folder of the resources")->capture_default_str();
    sounds->add_flag("--check", check, "Compare the folder with what would be written instead of writing");

    Tools::AssetGen::ArtSet::Register(app);
    Tools::AssetGen::UiArtSet::Register(app);

    CLI11_PARSE(app, argc, argv);

    if (sounds->parsed()) {
        if (check) {
            const int differing = Tools::AssetGen::SoundSet::CheckAll(soundFolder);
            std::printf("%d of %zu sound files differ\n", differing, Tools::AssetGen::SoundSet::Entries().size());
            return differing == 0 ? 0 : 1;
        }
        return Tools::AssetGen::SoundSet::WriteAll(soundFolder) ? 0 : 1;
    }
    return 0;
}
