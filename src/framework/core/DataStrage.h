#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/core/SystemBehaviour.h"

namespace Client::Framework::Core {

/// An in-memory map from key to any value, living as long as its object.
class DataStrage final : public SystemBehaviour {
public:
    std::map<std::string, std::any> dataList;

    /// Stores or replaces.
    template <typename T> void SetParam(const std::string& key, T value) { dataList[key] = std::move(value); }

    /// The stored value, or `def` when the key is absent or holds another
    /// type.
    template <typename T> T GetParam(const std::string& key, T def) const
    {
        auto it = dataList.find(key);
        if (it == dataList.end()) {
            return def;
        }
        if (const T* value = std::any_cast<T>(&it->second)) {
            return *value;
        }
        return def;
    }

    bool GetParamBool(const std::string& key) const { return GetParam<bool>(key, false); }
    int GetParamInt(const std::string& key) const { return GetParam<int>(key, 0); }
    float GetParamFloat(const std::string& key) const { return GetParam<float>(key, 0.0f); }
    std::string GetParamString(const std::string& key) const { return GetParam<std::string>(key, ""); }
    /// The stored value as it was stored; empty when absent.
    std::any GetParamObject(const std::string& key) const
    {
        auto it = dataList.find(key);
        return it == dataList.end() ? std::any() : it->second;
    }
    void RemoveKey(const std::string& key) { dataList.erase(key); }
    void Clear() { dataList.clear(); }

    void OnDestroy() override { dataList.clear(); }
};

} // namespace Client::Framework::Core
