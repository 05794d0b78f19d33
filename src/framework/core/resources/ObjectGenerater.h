#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "framework/core/resources/ObjectPool.h"
#include "framework/core/resources/ResourceManager.h"

namespace Client::Framework {

/// Shortcuts that make objects through the current scene's pool.
class ObjectGenerater final {
public:
    ObjectGenerater() = delete;

    /// An instance of the template loaded under `name` (null when it is not
    /// loaded; the resource manager reports that).
    static Engine::GameObject* Create(const std::string& name);
    static Engine::GameObject* Create(const Engine::Template* objectTemplate);

    template <typename T> static T* Create(const std::string& name)
    {
        return ObjectPool::Instance().CreateObject<T>(ResourceManager::Instance().Get<Engine::Template>(name));
    }
    template <typename T> static T* Create(const Engine::Template* objectTemplate)
    {
        return ObjectPool::Instance().CreateObject<T>(objectTemplate);
    }
};

} // namespace Client::Framework
