#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace Client::Framework::Dao {

/// Where master tables come from: brings fresh copies into the local cache
/// in the data folder and reads the cached copies back.
///
/// Table names become file names and query values, so every loader refuses
/// (error log line, false or empty result) a name that is not a plain
/// identifier before it touches a path or an address.
class IDaoLoader {
public:
    using CompletedCallback = Engine::Callback<void(bool)>;
    using LoadedCallback = Engine::Callback<void(const std::string&)>;

    IDaoLoader() = default;
    IDaoLoader(const IDaoLoader&) = delete;
    IDaoLoader& operator=(const IDaoLoader&) = delete;
    IDaoLoader(IDaoLoader&&) = delete;
    IDaoLoader& operator=(IDaoLoader&&) = delete;
    virtual ~IDaoLoader() = default;

    /// Loads and requests the loader starts are bound to it: an answer that
    /// comes after the manager replaced the loader is dropped.
    std::weak_ptr<int> lifeToken() const { return life.lifeToken(); }

    virtual void Initialize() = 0;
    /// The cache file of a table (empty for a refused name).
    virtual std::string GetFilePath(const std::string& fileName) = 0;
    /// Whether the cache file of a table exists.
    virtual bool ExistFile(const std::string& fileName) = 0;
    /// Brings a fresh copy of the root table into the cache.
    virtual void SaveRootMaster(CompletedCallback onCompleted) = 0;
    /// Brings a fresh copy of a table into the cache.
    virtual void SaveMaster(const std::string& file, CompletedCallback onCompleted) = 0;
    /// Hands over the JSON text of the cached copy (empty when missing).
    virtual void LoadJson(const std::string& masterName, LoadedCallback onLoaded) = 0;

    /// Folder of the cache copies inside the data folder.
    static constexpr std::string_view CacheFolder = "Master";

    /// A table name: a letter or underscore, then letters, digits and
    /// underscores, at most 64 characters.
    static bool IsMasterName(std::string_view name);
    /// `IsMasterName`, with the error line for a refused name.
    static bool CheckMasterName(std::string_view name);

private:
    Engine::Lifetime life;
};

} // namespace Client::Framework::Dao
