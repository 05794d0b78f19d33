/*
 * Starts the tasks that fill the path cache and answers sprite lookups in it. The tasks share
 * progressCount, which rises by the number of requested paths and falls as each is processed;
 * ResourcesLoaded waits for it to reach zero, so loads have to be requested first.
 */
#include "framework/core/resources/ResourceManager.h"

namespace Client::Framework {

void ResourceManager::LoadTemplates(const std::vector<std::string>& file_paths)
{
    StartTask(Loads<Engine::Template>(file_paths));
}

void ResourceManager::LoadAudioClips(const std::vector<std::string>& file_paths)
{
    StartTask(Loads<Engine::AudioClip>(file_paths));
}

void ResourceManager::LoadTextAssets(const std::vector<std::string>& file_paths)
{
    StartTask(Loads<Engine::TextAsset>(file_paths));
}

void ResourceManager::LoadSpriteSheets(const std::vector<std::string>& file_paths)
{
    StartTask(LoadAlls<Engine::Sprite>(file_paths));
}

void ResourceManager::ResourcesLoaded(Callback func)
{
    StartTask(_WaitLoaded(std::move(func)));
}

Engine::Task ResourceManager::_WaitLoaded(Callback func)
{
    // The counter covers every task, so loads requested during the wait prolong it.
    co_await Engine::Until([this] { return progressCount <= 0; });
    if (func) {
        func();
    }
}

// The pointer leads into a std::map node, which later insertions do not move.
const ResourceManager::Entry* ResourceManager::_Find(const std::string& file_path) const
{
    const auto it = cache.find(file_path);
    if (it == cache.end()) {
        Engine::Log::Assert(false, "[" + file_path + "] is no loaded.");
        return nullptr;
    }
    return &it->second;
}

// Looks in the cache directly instead of through _Find, so asking about a path that was never
// loaded is no error.
bool ResourceManager::IsGetSprite(const std::string& file_path, const std::string& sprite_name) const
{
    const auto it = cache.find(file_path);
    if (it == cache.end()) {
        return false;
    }
    const auto* sprites = std::get_if<std::vector<std::shared_ptr<Engine::Sprite>>>(&it->second);
    if (!sprites) {
        return false;
    }
    for (const auto& sprite : *sprites) {
        if (sprite && sprite->name == sprite_name) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Engine::Sprite> ResourceManager::GetSprite(
    const std::string& file_path, const std::string& sprite_name) const
{
    const auto sprites = GetAll<Engine::Sprite>(file_path);
    // Empty stands for an unknown path, a failed load, another kind of asset or a sheet without
    // sprites. A sheet that merely lacks the name gives null below without a message.
    if (sprites.empty()) {
        Engine::Log::Assert(false, "SpriteSheet [" + file_path + "] Not Found");
        return nullptr;
    }
    for (const auto& sprite : sprites) {
        if (sprite && sprite->name == sprite_name) {
            return sprite;
        }
    }
    return nullptr;
}

} // namespace Client::Framework
