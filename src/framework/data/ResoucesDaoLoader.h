#pragma once

#include <string>
#include <string_view>

#include "framework/data/IDaoLoader.h"

namespace Client::Framework::Dao {

/// Takes the tables from the packaged text resources ("Texts/Master/NAME")
/// and caches each as a serialised string in the data folder
/// ("Master/NAME", no extension).
class ResoucesDaoLoader final : public IDaoLoader {
public:
    static constexpr std::string_view LoadResourcesPath = "Texts/Master";

    /// The cache folder: the data folder joined with "Master".
    std::string savePath;

    void Initialize() override;
    std::string GetFilePath(const std::string& fileName) override;
    bool ExistFile(const std::string& fileName) override;
    void SaveRootMaster(CompletedCallback onCompleted) override;
    void SaveMaster(const std::string& file, CompletedCallback onCompleted) override;
    void LoadJson(const std::string& masterName, LoadedCallback onLoaded) override;

    /// Loads the packaged text of a table through the resource manager
    /// (over frames) and hands it over; empty when there is none.
    void LoadMaster(const std::string& masterName, LoadedCallback onLoaded);
    /// Writes `str` serialised to the cache file of `file`; false for an
    /// empty text or a failed write.
    void SaveJson(const std::string& str, const std::string& file, CompletedCallback onCompleted);

private:
    static std::string _Relative(const std::string& fileName);
};

} // namespace Client::Framework::Dao
