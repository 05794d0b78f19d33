#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The application's persistent data folder and the file operations the game
/// performs inside it. Every operation takes a path relative to the root;
/// such paths may come from data files, so an absolute path or one that
/// climbs out of the root with ".." is refused (error log line, false or
/// empty result) instead of touching anything outside.
class DataFolder final {
public:
    DataFolder() = delete;

    /// Points the data folder at `root` (the `--data-dir` option) and creates
    /// it. Returns false, keeping the previous root, when it cannot be made.
    /// Stores already opened inside the old root stay where they are.
    static bool SetRoot(const std::filesystem::path& root);

    /// The data folder: the one given to SetRoot, else
    /// `$XDG_DATA_HOME/cuberun`, else `$HOME/.local/share/cuberun`. Created
    /// on first use.
    static const std::filesystem::path& Root();

    /// Where Root points when SetRoot was never called, from the current
    /// environment: `$XDG_DATA_HOME/cuberun` when that is an absolute path,
    /// else `$HOME/.local/share/cuberun`.
    static std::filesystem::path DefaultRoot();

    /// The absolute location of `relative` inside the root, or nothing (with
    /// an error log line) when the path is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);

    static bool Exists(std::string_view relative);
    static std::optional<std::string> ReadAllText(std::string_view relative);
    /// Replaces the file atomically (see AtomicFile); missing parent folders
    /// are created.
    static bool WriteAllText(std::string_view relative, std::string_view text);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view relative);
    static bool WriteAllBytes(std::string_view relative, std::span<const std::uint8_t> bytes);
    /// Removes a file. True when the file is gone afterwards, including when
    /// it did not exist.
    static bool Delete(std::string_view relative);
    static bool DirectoryExists(std::string_view relative);
    /// Creates the folder and its missing parents. True when it exists after.
    static bool CreateDirectory(std::string_view relative);
};

} // namespace Engine
