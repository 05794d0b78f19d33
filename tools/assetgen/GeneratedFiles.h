#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Tools::AssetGen {

/// One generated file: its path below the resource folder (with extension)
/// and the generator of its bytes.
struct GeneratedFile {
    std::string path;
    std::function<std::vector<std::uint8_t>()> make;
};

/// Writes every file below `folder`; false when one cannot be written.
bool WriteGeneratedFiles(const std::filesystem::path& folder, const std::vector<GeneratedFile>& files);
/// Compares every file below `folder` with what its generator makes now;
/// prints each difference and returns how many files differ.
int CheckGeneratedFiles(const std::filesystem::path& folder, const std::vector<GeneratedFile>& files);
/// Adds a subcommand that writes the files (`--out FOLDER`) or checks them
/// (`--check`), failing the program on an error or a difference.
void AddGeneratorCommand(CLI::App& app, const std::string& name, const std::string& description,
    const std::string& kind, std::function<const std::vector<GeneratedFile>&()> files);

} // namespace Tools::AssetGen
