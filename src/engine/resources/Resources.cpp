/*
 * Finds files under one root folder and turns them into text, textures, sprites and audio clips,
 * and keeps a registry of templates by path. File loaders share one route: Find checks the path
 * and tries extensions, ReadFile fetches the bytes, and the loader builds its asset from them.
 * Failure is reported by an empty result, with a warning logged for refused paths and bad atlas
 * data. The root and the registry are process-wide state, so SetRoot affects only the lookups that
 * come after it.
 */
#include "engine/resources/Resources.h"

#include <climits>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "engine/core/Log.h"

#ifndef CUBERUN_RESOURCE_DIR
// Used when the build does not define the folder; being relative, it is resolved against the
// working directory.
#define CUBERUN_RESOURCE_DIR "resources"
#endif

namespace Engine {

namespace {

std::filesystem::path& _Root()
{
    // A function-local static is built on first use, so other static initialisers may call this
    // whatever their order.
    static std::filesystem::path root = CUBERUN_RESOURCE_DIR;
    return root;
}

struct TemplateRegistry {
    // Holds plain pointers into `owned`. The transparent comparator allows lookup by string_view
    // without building a string.
    std::map<std::string, const Template*, std::less<>> byPath;
    // Owns every template ever registered, replaced ones included.
    std::vector<std::unique_ptr<Template>> owned;
};

TemplateRegistry& _Templates()
{
    static TemplateRegistry registry;
    return registry;
}

/// The file name without folder: "stage1" of "Texts/Tiled/Stage/stage1".
std::string _NameOf(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

/// Relative, no "..", no NUL: anything else could name a file outside the
/// root. Both separators count, so a path written for another platform is
/// judged the same way.
bool _IsSafe(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Backslashes are tested by hand because the standard path type treats them as separators only
    // on Windows. The root name test catches drive prefixes there.
    if (path.front() == '/' || path.front() == '\\' || std::filesystem::path(path).has_root_name()) {
        return false;
    }
    std::size_t start = 0;
    // Compares whole components, so "a/../b" is refused while "a..b" passes. The bound includes
    // the size itself, because after a trailing separator start equals the size and the last part
    // is empty.
    while (start <= path.size()) {
        const auto end = path.find_first_of("/\\", start);
        const auto part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

bool _IsRegularFile(const std::filesystem::path& file)
{
    // The error_code overload reports a missing or unreadable file as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

} // namespace

void Resources::SetRoot(std::filesystem::path root)
{
    _Root() = std::move(root);
}

const std::filesystem::path& Resources::Root()
{
    return _Root();
}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view path, const std::vector<std::string_view>& extensions)
{
    if (!_IsSafe(path)) {
        Log::Warning("Resources: refused path [" + std::string(path) + "]");
        return std::nullopt;
    }
    // The first match wins, so the caller's order sets the priority. Extensions are appended, not
    // substituted, so a dot within the name survives: "level.1" with ".json" looks for
    // "level.1.json".
    for (std::string_view extension : extensions) {
        std::filesystem::path file = _Root() / (std::string(path) + std::string(extension));
        if (_IsRegularFile(file)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses stop this line from being parsed as a function declaration. An empty
    // file gives an empty vector, which is different from nullopt.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path)
{
    // The empty extension comes last, so a path that already carries its extension is found too,
    // after the four appended ones.
    const auto file = Find(path, {".json", ".txt", ".bytes", ".csv", ""});
    if (!file) {
        return nullptr;
    }
    auto bytes = ReadFile(*file);
    if (!bytes) {
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    asset->name = _NameOf(path);
    // The text must be copied before the next line moves the bytes away.
    asset->text.assign(bytes->begin(), bytes->end());
    asset->bytes = std::move(*bytes);
    return asset;
}

// Registering a path again redirects the lookup but keeps the old template in `owned`, so pointers
// already handed out stay valid.
const Template* Resources::RegisterTemplate(const std::string& path, Template::Builder builder)
{
    auto& registry = _Templates();
    registry.owned.push_back(std::make_unique<Template>(path, std::move(builder)));
    const Template* added = registry.owned.back().get();
    registry.byPath[path] = added;
    return added;
}

// The first registration wins: when the path is already known, the builder passed here is dropped.
const Template* Resources::EnsureTemplate(const std::string& path, Template::Builder builder)
{
    if (const Template* existing = LoadTemplate(path)) {
        return existing;
    }
    return RegisterTemplate(path, std::move(builder));
}

const Template* Resources::LoadTemplate(std::string_view path)
{
    if (!_IsSafe(path)) {
        Log::Warning("Resources: refused path [" + std::string(path) + "]");
        return nullptr;
    }
    const auto& byPath = _Templates().byPath;
    const auto it = byPath.find(path);
    return it == byPath.end() ? nullptr : it->second;
}

std::shared_ptr<Texture> Resources::DecodeImage(const std::vector<std::uint8_t>& bytes)
{
    // The decoder takes its length as an int, so larger inputs must be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA output whatever the file holds, which is why the size below uses 4
    // and not `channels`.
    stbi_uc* decoded
        = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded) {
        return nullptr;
    }
    // stb allocates with malloc; hand it back whatever happens below.
    std::unique_ptr<stbi_uc, void (*)(void*)> owner(decoded, stbi_image_free);
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    auto texture = std::make_shared<Texture>();
    if (!texture->SetPixels(width, height, std::vector<std::uint8_t>(decoded, decoded + size))) {
        return nullptr;
    }
    return texture;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path)
{
    const auto file = Find(path, {".png"});
    if (!file) {
        return nullptr;
    }
    const auto bytes = ReadFile(*file);
    return bytes ? DecodeImage(*bytes) : nullptr;
}

// The result depends on the atlas. Without one, the whole image becomes a single sprite; with a
// valid one, each accepted entry becomes a sprite. An atlas that cannot be read or parsed gives an
// empty list, not the whole image. All sprites share one texture.
std::vector<std::shared_ptr<Sprite>> Resources::LoadSprites(std::string_view path)
{
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::shared_ptr<const Texture> texture = LoadTexture(path);
    if (!texture) {
        return sprites;
    }
    const auto atlasFile = Find(path, {".json"});
    if (!atlasFile) {
        auto whole = std::make_shared<Sprite>();
        whole->name = _NameOf(path);
        whole->texture = texture;
        whole->rect = RectF{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        sprites.push_back(std::move(whole));
        return sprites;
    }
    const auto atlasBytes = ReadFile(*atlasFile);
    // Parsing runs with exceptions off, so bad JSON yields a discarded value, the same as an
    // unreadable file, and the object test below catches both.
    const nlohmann::json atlas = atlasBytes
        ? nlohmann::json::parse(atlasBytes->begin(), atlasBytes->end(), nullptr, false)
        : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!atlas.is_object()) {
        Log::Warning("Resources: atlas of [" + std::string(path) + "] is not a JSON object");
        return sprites;
    }
    // Stays at 100 when the key is missing, not a number, or not positive.
    float pixelsPerUnit = 100.0f;
    if (const auto it = atlas.find("pixelsPerUnit"); it != atlas.end() && it->is_number() && it->get<float>() > 0.0f) {
        pixelsPerUnit = it->get<float>();
    }
    const auto list = atlas.find("sprites");
    if (list == atlas.end() || !list->is_array()) {
        return sprites;
    }
    // A missing key gives the fallback and leaves `ok` alone, while a value of the wrong type
    // clears it. One flag thus gathers the outcome of all six reads.
    const auto number = [](const nlohmann::json& entry, const char* key, float fallback, bool& ok) {
        const auto it = entry.find(key);
        if (it == entry.end()) {
            return fallback;
        }
        if (!it->is_number()) {
            ok = false;
            return fallback;
        }
        return it->get<float>();
    };
    const auto texW = static_cast<float>(texture->width());
    const auto texH = static_cast<float>(texture->height());
    for (const auto& entry : *list) {
        bool ok = entry.is_object() && entry.contains("name") && entry["name"].is_string();
        if (!ok) {
            Log::Warning("Resources: atlas of [" + std::string(path) + "] has a sprite without a name");
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry["name"].get<std::string>();
        // The fallbacks for x, y, w and h are chosen to fail the check below, which makes those
        // keys required. The pivot is optional and defaults to the centre.
        sprite->rect.x = number(entry, "x", -1.0f, ok);
        sprite->rect.y = number(entry, "y", -1.0f, ok);
        sprite->rect.width = number(entry, "w", 0.0f, ok);
        sprite->rect.height = number(entry, "h", 0.0f, ok);
        sprite->pivot.x = number(entry, "pivotX", 0.5f, ok);
        sprite->pivot.y = number(entry, "pivotY", 0.5f, ok);
        const RectF& r = sprite->rect;
        // Touching the border is allowed: in a 64-wide image, x 48 with w 16 ends at 64 and
        // passes, while w 17 is refused. A bad entry is skipped and the rest still load.
        if (!ok || r.x < 0.0f || r.y < 0.0f || r.width <= 0.0f || r.height <= 0.0f || r.x + r.width > texW
            || r.y + r.height > texH) {
            Log::Warning(
                "Resources: sprite [" + sprite->name + "] of [" + std::string(path) + "] does not fit its image");
            continue;
        }
        sprite->texture = texture;
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path)
{
    // When both files exist, the .wav is taken.
    const auto file = Find(path, {".wav", ".ogg"});
    if (!file) {
        return nullptr;
    }
    auto bytes = ReadFile(*file);
    if (!bytes) {
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = _NameOf(path);
    // Decided by the extension that Find matched, not by looking at the bytes.
    clip->format = file->extension() == ".ogg" ? AudioClip::Format::Ogg : AudioClip::Format::Wav;
    clip->bytes = std::move(*bytes);
    return clip;
}

} // namespace Engine
