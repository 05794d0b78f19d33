#include "framework/data/ServerDaoLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "framework/core/rest/Restful.h"
#include "framework/core/rest/ServerConfig.h"

namespace Client::Framework::Dao {

std::string ServerDaoLoader::RootMasterURL() const
{
    return Servers::ServerConfig::MasterURL() + std::string(RootMasterPath);
}

std::string ServerDaoLoader::MasterURL() const
{
    return Servers::ServerConfig::MasterURL() + std::string(MasterPath);
}

void ServerDaoLoader::Initialize()
{
    path = (Engine::DataFolder::Root() / CacheFolder).string();
}

std::string ServerDaoLoader::GetFilePath(const std::string& fileName)
{
    if (!CheckMasterName(fileName)) {
        return "";
    }
    return path + "/" + fileName + ".json";
}

bool ServerDaoLoader::ExistFile(const std::string& fileName)
{
    return CheckMasterName(fileName) && Engine::DataFolder::Exists(_Relative(fileName));
}

void ServerDaoLoader::SaveRootMaster(CompletedCallback onCompleted)
{
    SaveMaster("RootMaster", std::move(onCompleted), RootMasterURL());
}

void ServerDaoLoader::SaveMaster(const std::string& file, CompletedCallback onCompleted)
{
    SaveMaster(file, std::move(onCompleted), MasterURL());
}

void ServerDaoLoader::SaveMaster(const std::string& file, CompletedCallback onCompleted, const std::string& urlpath)
{
    // The name goes into the query and the cache path unescaped, so only a
    // plain identifier may pass.
    if (!CheckMasterName(file)) {
        onCompleted(false);
        return;
    }
    const std::string address = urlpath + "?master=" + file;
    Engine::Log::Info("Load Master url => " + address);
    // The answer may come after this loader is gone (the manager switched
    // loaders) and still belongs to the caller, so the callback keeps copies
    // only and answers through the caller's own, owner-bound callback.
    const std::string filePath = GetFilePath(file);
    Core::Restful::Instance().GET(address,
        Engine::Unowned([file, filePath, onCompleted = std::move(onCompleted)](const Engine::WebRequest& response) {
            Engine::Log::Info("Load Master Loaded => " + response.text());
            if (!response.isDone() || !response.error().empty() || response.text().empty()) {
                onCompleted(false);
                return;
            }
            // A garbled answer must not replace a good copy: the version stored
            // with it would stop the table from ever being fetched again.
            const nlohmann::json parsed = nlohmann::json::parse(response.text(), nullptr, false);
            if (!parsed.is_array()) {
                Engine::Log::Error("Master[" + file + "] from the server is not a list");
                onCompleted(false);
                return;
            }
            Engine::Log::Info("Save Local Master file => " + filePath);
            onCompleted(Engine::DataFolder::WriteAllText(_Relative(file), response.text()));
        }));
}

void ServerDaoLoader::LoadJson(const std::string& masterName, LoadedCallback onLoaded)
{
    if (!CheckMasterName(masterName)) {
        onLoaded("");
        return;
    }
    const std::optional<std::string> text = Engine::DataFolder::ReadAllText(_Relative(masterName));
    if (!text) {
        Engine::Log::Warning("Master[" + GetFilePath(masterName) + "]がありません");
        onLoaded("");
        return;
    }
    onLoaded(*text);
}

std::string ServerDaoLoader::_Relative(const std::string& fileName)
{
    return std::string(CacheFolder) + "/" + fileName + ".json";
}

} // namespace Client::Framework::Dao
