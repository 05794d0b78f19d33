/*
 * Copies packaged master tables into the data folder and reads them back. Saving runs from
 * SaveMaster through LoadMaster, which waits for the resource, to SaveJson, which encodes and
 * writes the text; LoadJson later reads and decodes that copy without touching the resources.
 * Failures reach the caller through the callback, as false when saving and as an empty text when
 * loading.
 */
#include "framework/data/ResoucesDaoLoader.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "framework/core/prefs/SerializedString.h"
#include "framework/core/resources/ResourceManager.h"

namespace Client::Framework::Dao {

void ResoucesDaoLoader::Initialize()
{
    // savePath serves GetFilePath; reading and writing go through _Relative, so they do not depend
    // on this call.
    savePath = (Engine::DataFolder::Root() / CacheFolder).string();
}

std::string ResoucesDaoLoader::GetFilePath(const std::string& fileName)
{
    if (!CheckMasterName(fileName)) {
        return "";
    }
    return savePath + "/" + fileName;
}

bool ResoucesDaoLoader::ExistFile(const std::string& fileName)
{
    return CheckMasterName(fileName) && Engine::DataFolder::Exists(_Relative(fileName));
}

void ResoucesDaoLoader::SaveRootMaster(CompletedCallback onCompleted)
{
    SaveMaster("RootMaster", std::move(onCompleted));
}

void ResoucesDaoLoader::SaveMaster(const std::string& file, CompletedCallback onCompleted)
{
    if (!CheckMasterName(file)) {
        onCompleted(false);
        return;
    }
    // A table without a resource arrives here as an empty text, which SaveJson answers with false.
    LoadMaster(file, Engine::Bind(this, [this, file, onCompleted = std::move(onCompleted)](const std::string& json) {
        SaveJson(json, file, onCompleted);
    }));
}

void ResoucesDaoLoader::LoadMaster(const std::string& masterName, LoadedCallback onLoaded)
{
    if (!CheckMasterName(masterName)) {
        onLoaded("");
        return;
    }
    const std::string path = std::string(LoadResourcesPath) + "/" + masterName;
    ResourceManager& resources = ResourceManager::Instance();
    resources.LoadTextAssets({path});
    // The asset is looked up inside the callback because it is not available until loading has
    // finished.
    resources.ResourcesLoaded(Engine::Bind(this, [path, masterName, onLoaded = std::move(onLoaded)] {
        Engine::Log::Info("resouces Loaded:" + path);
        const auto asset = ResourceManager::Instance().Get<Engine::TextAsset>(path);
        if (!asset) {
            Engine::Log::Warning("Master[" + masterName + ".json]がありません");
            onLoaded("");
            return;
        }
        Engine::Log::Debug("Asset json:" + asset->text);
        onLoaded(asset->text);
    }));
}

void ResoucesDaoLoader::SaveJson(const std::string& str, const std::string& file, CompletedCallback onCompleted)
{
    // Refusing an empty text keeps a failed load from replacing the existing copy.
    if (str.empty() || !CheckMasterName(file)) {
        onCompleted(false);
        return;
    }
    // WriteAllText makes the folder and replaces the file atomically, so a
    // crash mid-write leaves the previous copy readable.
    onCompleted(Engine::DataFolder::WriteAllText(_Relative(file), Core::SerializedString::Encode(str)));
}

void ResoucesDaoLoader::LoadJson(const std::string& masterName, LoadedCallback onLoaded)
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
    // Stays empty if Decode throws, so a damaged file gives the caller the same answer as a
    // missing one.
    std::string json;
    try {
        json = Core::SerializedString::Decode(*text);
    } catch (const Core::SerializedString::FormatError& error) {
        // A damaged copy is removed so that the next sync finds it missing
        // and copies it again; until then the table reads as absent.
        Engine::Log::Error("Master[" + GetFilePath(masterName) + "] is damaged: " + error.what());
        Engine::DataFolder::Delete(_Relative(masterName));
    }
    // Called outside the try block, so an exception thrown by the callback is not mistaken for a
    // damaged file.
    onLoaded(json);
}

std::string ResoucesDaoLoader::_Relative(const std::string& fileName)
{
    // Relative to the data folder, as the DataFolder functions are given it; savePath already
    // includes the root.
    return std::string(CacheFolder) + "/" + fileName;
}

} // namespace Client::Framework::Dao
