#pragma once

#include <string>
#include <string_view>

#include "framework/data/IDaoLoader.h"

namespace Client::Framework::Dao {

/// Downloads the tables from the master-data server (its address is the
/// "MasterURL" setting) and caches each answer unchanged in the data folder
/// ("Master/NAME.json").
class ServerDaoLoader final : public IDaoLoader {
public:
    static constexpr std::string_view RootMasterPath = "dao/quell/get_rootmaster.php";
    static constexpr std::string_view MasterPath = "dao/quell/get_master.php";

    /// The server's address followed by the root table's path.
    std::string RootMasterURL() const;
    /// The server's address followed by the tables' path.
    std::string MasterURL() const;

    /// The cache folder: the data folder joined with "Master".
    std::string path;

    void Initialize() override;
    std::string GetFilePath(const std::string& fileName) override;
    bool ExistFile(const std::string& fileName) override;
    void SaveRootMaster(CompletedCallback onCompleted) override;
    void SaveMaster(const std::string& file, CompletedCallback onCompleted) override;
    void LoadJson(const std::string& masterName, LoadedCallback onLoaded) override;

    /// GETs `urlpath` + "?master=" + `file` and caches the body. An error,
    /// an empty body or a body that is not a JSON list reports false and
    /// leaves the previous copy alone.
    void SaveMaster(const std::string& file, CompletedCallback onCompleted, const std::string& urlpath);

private:
    static std::string _Relative(const std::string& fileName);
};

} // namespace Client::Framework::Dao
