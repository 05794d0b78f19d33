#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "framework/core/GameSingleton.h"

namespace Client::Framework {

/// How each kind of asset is loaded and handed out. `Handle` is what
/// `ResourceManager::Get<T>` returns: a pointer that is null for "none".
template <typename T> struct AssetKind;

template <> struct AssetKind<Engine::Template> {
    using Handle = const Engine::Template*;
    static Handle Load(const std::string& path) { return Engine::Resources::LoadTemplate(path); }
};

template <> struct AssetKind<Engine::AudioClip> {
    using Handle = std::shared_ptr<Engine::AudioClip>;
    static Handle Load(const std::string& path) { return Engine::Resources::LoadAudioClip(path); }
};

template <> struct AssetKind<Engine::TextAsset> {
    using Handle = std::shared_ptr<Engine::TextAsset>;
    static Handle Load(const std::string& path) { return Engine::Resources::LoadText(path); }
};

template <> struct AssetKind<Engine::Sprite> {
    using Handle = std::vector<std::shared_ptr<Engine::Sprite>>;
    static Handle Load(const std::string& path) { return Engine::Resources::LoadSprites(path); }
};

/// Loads the packaged assets by path, spread over frames, and keeps them for
/// the life of the process.
///
/// Each load task handles its paths in order: a path already in the cache
/// costs nothing, a new one is loaded, cached (a failure as an empty entry)
/// and followed by a wait for the next frame, so a task loads at most one
/// new asset per frame and a scene keeps drawing while it loads.
class ResourceManager final : public GameSingleton<ResourceManager> {
public:
    using Callback = Engine::Callback<void()>;

    void LoadTemplates(const std::vector<std::string>& file_paths);
    void LoadAudioClips(const std::vector<std::string>& file_paths);
    void LoadTextAssets(const std::vector<std::string>& file_paths);
    /// Loads every sprite of each sheet.
    void LoadSpriteSheets(const std::vector<std::string>& file_paths);

    /// Whether some requested path has not been processed yet.
    bool IsLoading() const { return progressCount > 0; }
    /// Requested paths not yet processed, over every running load.
    int progress() const { return progressCount; }

    /// Calls `func` in the first frame in which nothing is pending; with
    /// nothing pending, before returning.
    void ResourcesLoaded(Callback func);

    /// Whether the path has a cache entry (also one whose load failed).
    bool IsGet(const std::string& file_path) const { return cache.contains(file_path); }

    /// The cached asset of `file_path`, or null: for a path never loaded
    /// (asserted), a failed load, or an asset of another kind (an error).
    template <typename T> typename AssetKind<T>::Handle Get(const std::string& file_path) const;

    /// The cached sprites of a sheet (empty when there are none).
    template <typename T> std::vector<std::shared_ptr<T>> GetAll(const std::string& file_path) const;

    bool IsGetSprite(const std::string& file_path, const std::string& sprite_name) const;
    /// The first sprite of the sheet with exactly that name, or null.
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& file_path, const std::string& sprite_name) const;

private:
    using Entry = std::variant<std::monostate, const Engine::Template*, std::shared_ptr<Engine::AudioClip>,
        std::shared_ptr<Engine::TextAsset>, std::vector<std::shared_ptr<Engine::Sprite>>>;

    /// A task loading single assets of kind T.
    template <typename T> Engine::Task Loads(std::vector<std::string> file_paths);
    /// A task loading all sprites of each sheet.
    template <typename T> Engine::Task LoadAlls(std::vector<std::string> file_paths);
    Engine::Task _WaitLoaded(Callback func);
    const Entry* _Find(const std::string& file_path) const;

    std::map<std::string, Entry> cache;
    int progressCount = 0;
};

template <typename T> Engine::Task ResourceManager::Loads(std::vector<std::string> file_paths)
{
    progressCount += static_cast<int>(file_paths.size());
    for (const std::string& path : file_paths) {
        if (cache.contains(path)) {
            progressCount -= 1;
            continue;
        }
        // Check, load and store happen without a wait in between, so another
        // task that asks for the same path later finds it cached.
        typename AssetKind<T>::Handle asset = AssetKind<T>::Load(path);
        if (asset) {
            cache[path] = Entry(std::move(asset));
            Engine::Log::Debug("[" + path + "] is loaded");
        } else {
            cache[path] = Entry(std::monostate{});
            Engine::Log::Warning("[" + path + "] is FAILED");
        }
        co_await Engine::NextFrame();
        progressCount -= 1;
    }
}

template <typename T> Engine::Task ResourceManager::LoadAlls(std::vector<std::string> file_paths)
{
    progressCount += static_cast<int>(file_paths.size());
    for (const std::string& path : file_paths) {
        if (cache.contains(path)) {
            progressCount -= 1;
            continue;
        }
        // A sheet that yields no sprites is still a loaded (empty) sheet.
        cache[path] = Entry(AssetKind<T>::Load(path));
        Engine::Log::Debug("[" + path + "] is loaded");
        co_await Engine::NextFrame();
        progressCount -= 1;
    }
}

template <typename T> typename AssetKind<T>::Handle ResourceManager::Get(const std::string& file_path) const
{
    using Handle = typename AssetKind<T>::Handle;
    const Entry* entry = _Find(file_path);
    if (!entry || std::holds_alternative<std::monostate>(*entry)) {
        return Handle{};
    }
    if (const Handle* asset = std::get_if<Handle>(entry)) {
        return *asset;
    }
    Engine::Log::Error("[" + file_path + "] is cached as another kind of asset");
    return Handle{};
}

template <typename T> std::vector<std::shared_ptr<T>> ResourceManager::GetAll(const std::string& file_path) const
{
    static_assert(std::is_same_v<T, Engine::Sprite>, "only sprite sheets are loaded as lists");
    const Entry* entry = _Find(file_path);
    if (!entry || std::holds_alternative<std::monostate>(*entry)) {
        return {};
    }
    if (const auto* sprites = std::get_if<std::vector<std::shared_ptr<Engine::Sprite>>>(entry)) {
        return *sprites;
    }
    Engine::Log::Error("[" + file_path + "] is cached as another kind of asset");
    return {};
}

} // namespace Client::Framework
