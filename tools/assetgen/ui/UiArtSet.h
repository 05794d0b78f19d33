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

/// The generated interface art (the dialog and widget sheet and its atlas)
/// by file path below the resource folder.
class UiArtSet final {
public:
    using Entry = GeneratedFile;

    /// The sheet's resource path, without extension.
    static constexpr const char* DialogSheetPath = "Sprites/UI/Dialog";

    UiArtSet() = delete;

    static const std::vector<Entry>& Entries();
    /// Writes every entry below `folder`; false when a file cannot be
    /// written.
    static bool WriteAll(const std::filesystem::path& folder);
    /// The number of files below `folder` that differ from what would be
    /// written (each printed).
    static int CheckAll(const std::filesystem::path& folder);
    /// Adds the "ui" subcommand (--out, --check) to the tool.
    static void Register(CLI::App& app);
};

} // namespace Tools::AssetGen
