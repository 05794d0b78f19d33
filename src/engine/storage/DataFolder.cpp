/*
 * Resolves caller-supplied relative names against one process-wide root and runs file operations
 * on the result. Reads, writes and queries pass through Resolve first, so the refusal rules live
 * in one place; writes then make the parent folder and hand the bytes to AtomicFile. The root sits
 * in a function-local static that SetRoot fills at once or Root fills on first use, so SetRoot has
 * to run before the first file operation if all files are to land in one folder.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace Engine {

namespace {

constexpr std::string_view FolderName = "cuberun";

struct RootState {
    std::filesystem::path root;
    bool ready = false;
};

RootState& State()
{
    static RootState state;
    return state;
}

bool MakeFolder(const std::filesystem::path& folder);

} // namespace

std::filesystem::path DataFolder::DefaultRoot()
{
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) {
            return base / FolderName;
        }
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / FolderName;
    }
    // Last resort is the working directory: started in /work, this gives /work/cuberun-data.
    std::error_code error;
    std::filesystem::path fallback = std::filesystem::current_path(error) / (std::string(FolderName) + "-data");
    Log::Warning("Neither XDG_DATA_HOME nor HOME is set; data folder is " + fallback.string());
    return fallback;
}

namespace {

bool MakeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Success means that the folder is there now. The return value of create_directories would not
    // do, as it is false for a folder that already existed.
    if (std::filesystem::is_directory(folder)) {
        return true;
    }
    Log::Error("Could not create folder " + folder.string() + ": " + error.message());
    return false;
}

// Shared body of ReadAllText and ReadAllBytes. An empty file gives an engaged optional with an
// empty container, which callers can tell from the nullopt of a refused or missing path.
template <typename Container> std::optional<Container> ReadFile(std::string_view relative)
{
    const auto file = DataFolder::Resolve(relative);
    if (!file) {
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(*file, error)) {
        // A missing file is an ordinary answer; callers ask Exists first when it matters.
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Could not open " + file->string());
        return std::nullopt;
    }
    // The iterators cannot convert to a character or byte, so the braces pick the range
    // constructor, not the initializer-list one.
    Container content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Log::Error("Could not read " + file->string());
        return std::nullopt;
    }
    return content;
}

bool WriteFile(std::string_view relative, std::string_view bytes)
{
    const auto file = DataFolder::Resolve(relative);
    if (!file) {
        return false;
    }
    if (!MakeFolder(file->parent_path())) {
        return false;
    }
    return AtomicFile::Write(*file, bytes);
}

} // namespace

bool DataFolder::SetRoot(const std::filesystem::path& root)
{
    std::error_code error;
    // Made absolute now, so that a later change of working directory does not move the root.
    std::filesystem::path absolute = std::filesystem::absolute(root, error);
    if (error || !MakeFolder(absolute)) {
        Log::Error("Data folder not changed: cannot use " + root.string());
        return false;
    }
    // Later paths are compared lexically against the root, so keep it normal.
    State().root = absolute.lexically_normal();
    State().ready = true;
    return true;
}

// The flag is set even when MakeFolder fails, so the environment is consulted once; a later
// WriteFile tries again to create the missing folders. The reference is to the shared state, so a
// later SetRoot changes what it shows.
const std::filesystem::path& DataFolder::Root()
{
    RootState& state = State();
    if (!state.ready) {
        std::error_code error;
        state.root = std::filesystem::absolute(DefaultRoot(), error).lexically_normal();
        MakeFolder(state.root);
        state.ready = true;
    }
    return state.root;
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view relative)
{
    const std::filesystem::path path(relative);
    // Normalising lets inner dots cancel out: "a/../b" becomes "b" and is accepted, while
    // "a/../../b" becomes "../b" and is refused. Any ".." that survives stands at the front, so
    // testing the first element is enough.
    const std::filesystem::path normal = path.lexically_normal();
    const bool climbs = !normal.empty() && *normal.begin() == "..";
    if (relative.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory() || climbs) {
        Log::Error("Refused data folder path \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    return Root() / normal;
}

bool DataFolder::Exists(std::string_view relative)
{
    const auto file = Resolve(relative);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

std::optional<std::string> DataFolder::ReadAllText(std::string_view relative)
{
    return ReadFile<std::string>(relative);
}

bool DataFolder::WriteAllText(std::string_view relative, std::string_view text)
{
    return WriteFile(relative, text);
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadAllBytes(std::string_view relative)
{
    return ReadFile<std::vector<std::uint8_t>>(relative);
}

bool DataFolder::WriteAllBytes(std::string_view relative, std::span<const std::uint8_t> bytes)
{
    // The view carries its own length, so zero bytes inside the data are written like the others.
    return WriteFile(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool DataFolder::Delete(std::string_view relative)
{
    const auto file = Resolve(relative);
    if (!file) {
        return false;
    }
    std::error_code error;
    // The remove call below would also take away an empty folder, hence this check.
    if (std::filesystem::is_directory(*file, error)) {
        Log::Error("Delete refused for folder " + file->string());
        return false;
    }
    // A missing file makes remove return false without setting the error, so only the error code
    // decides the result.
    std::filesystem::remove(*file, error);
    if (error) {
        Log::Error("Could not delete " + file->string() + ": " + error.message());
        return false;
    }
    return true;
}

bool DataFolder::DirectoryExists(std::string_view relative)
{
    const auto folder = Resolve(relative);
    std::error_code error;
    return folder && std::filesystem::is_directory(*folder, error);
}

bool DataFolder::CreateDirectory(std::string_view relative)
{
    const auto folder = Resolve(relative);
    return folder && MakeFolder(*folder);
}

} // namespace Engine
