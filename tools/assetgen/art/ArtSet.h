#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/GeneratedFiles.h"

namespace CLI {
class App;
}

namespace Tools::AssetGen {

/// Every generated picture of the run (cube designs, backgrounds, the
/// runner's two skins) by its file path below the resource folder, with
/// the atlases that go next to the sprite sheets.
class ArtSet final {
public:
    using Entry = GeneratedFile;

    ArtSet() = delete;

    static const std::vector<Entry>& Entries();
    /// Writes every entry below `folder`; false when a file cannot be
    /// written.
    static bool WriteAll(const std::filesystem::path& folder);
    /// Compares every file below `folder` with what the generator makes now;
    /// prints each difference and returns the number of files that differ.
    static int CheckAll(const std::filesystem::path& folder);
    /// Adds the "art" subcommand (--out, --check) to the tool.
    static void Register(CLI::App& app);
};

} // namespace Tools::AssetGen
