/*
 * Forwards static calls to one PlayerPrefsStore held in a function-local static. Store creates it
 * on demand, Open swaps in another file, and Close drops it, which saves through the store's
 * destructor.
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace Engine {

namespace {

// Hands out the owning pointer itself, so that Open, Close and Store can replace what it holds.
std::unique_ptr<PlayerPrefsStore>& Current()
{
    static std::unique_ptr<PlayerPrefsStore> store = [] {
        // The store may still save (and log) from its destructor at exit:
        // touching the log first makes its state outlive this static.
        (void)Log::developmentBuild();
        return std::unique_ptr<PlayerPrefsStore>();
    }();
    return store;
}

} // namespace

bool PlayerPrefs::Open(const std::filesystem::path& file)
{
    auto& store = Current();
    // The old store must save and let go of its file before the new one opens, above all when both
    // use the same path.
    store.reset();
    store = std::make_unique<PlayerPrefsStore>(file);
    return store->IsOpen();
}

void PlayerPrefs::Close()
{
    Current().reset();
}

PlayerPrefsStore& PlayerPrefs::Store()
{
    auto& store = Current();
    if (!store) {
        // Also reached after Close, so a late call opens the default file even if Open had chosen
        // another.
        store = std::make_unique<PlayerPrefsStore>(DataFolder::Root() / FileName);
    }
    return *store;
}

void PlayerPrefs::SetInt(std::string_view key, int value)
{
    Store().SetInt(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int def)
{
    return Store().GetInt(key, def);
}
void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Store().SetFloat(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float def)
{
    return Store().GetFloat(key, def);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def)
{
    return Store().GetString(key, def);
}
bool PlayerPrefs::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll()
{
    Store().DeleteAll();
}
bool PlayerPrefs::Save()
{
    return Store().Save();
}

} // namespace Engine
