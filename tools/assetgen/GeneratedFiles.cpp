/*
 * Turns a list of paths and byte generators into files on disk, or compares the disk with what the
 * generators make now. AddGeneratorCommand puts both behind one subcommand: parsing fills the
 * shared options, then the callback picks the check or the write and turns a failure into exit
 * code 1. Both passes go on after a bad entry, so one run reports each of them.
 */
#include "assetgen/GeneratedFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include <CLI/CLI.hpp>

namespace Tools::AssetGen {

bool WriteGeneratedFiles(const std::filesystem::path& folder, const std::vector<GeneratedFile>& files)
{
    bool ok = true;
    for (const GeneratedFile& entry : files) {
        const std::filesystem::path file = folder / entry.path;
        std::error_code error;
        // The error code is not read here: if the folder cannot be made, opening the file fails
        // too and the stream test below reports it.
        std::filesystem::create_directories(file.parent_path(), error);
        // The bytes are made before the file is opened, so a generator that throws leaves the old
        // file untouched.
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

int CheckGeneratedFiles(const std::filesystem::path& folder, const std::vector<GeneratedFile>& files)
{
    int differing = 0;
    for (const GeneratedFile& entry : files) {
        const std::filesystem::path file = folder / entry.path;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::printf("missing: %s\n", file.string().c_str());
            ++differing;
            continue;
        }
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (stored != entry.make()) {
            std::printf("differs: %s\n", file.string().c_str());
            ++differing;
        }
    }
    return differing;
}

void AddGeneratorCommand(CLI::App& app, const std::string& name, const std::string& description,
    const std::string& kind, std::function<const std::vector<GeneratedFile>&()> files)
{
    // CLI11 writes the options while parsing, after this call has returned.
    struct Options {
        std::string folder = "resources";
        bool check = false;
    };
    // The callback's copy of this pointer keeps the option targets alive.
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("--out", options->folder, "The resource folder")->capture_default_str();
    command->add_flag("--check", options->check, "Compare the folder with what would be written instead of writing");
    command->callback([options, kind, files] {
        if (options->check) {
            const int differing = CheckGeneratedFiles(options->folder, files());
            std::printf("%d of %zu %s files differ\n", differing, files().size(), kind.c_str());
            if (differing != 0) {
                throw CLI::RuntimeError(1);
            }
            return;
        }
        if (!WriteGeneratedFiles(options->folder, files())) {
            throw CLI::RuntimeError(1);
        }
    });
}

} // namespace Tools::AssetGen
