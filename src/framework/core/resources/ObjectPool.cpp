/*
 * Hands out template instances, preferring a parked one to a new copy. Each copy is remembered in
 * pooledObjects under its template's id and stays listed while in use. DestroyPool leaves that
 * list alone: it switches the object off and moves it under the pool's node, and CreateObject
 * recognises an idle instance by those two marks.
 */
#include "framework/core/resources/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/resources/ResourceManager.h"

namespace Client::Framework {

Engine::GameObject* ObjectPool::CreateObject(const std::string& templateName)
{
    const Engine::Template* objectTemplate = ResourceManager::Instance().Get<Engine::Template>(templateName);
    Engine::Log::Assert(objectTemplate != nullptr, "[" + templateName + "]がResourceManagerにロードされていません");
    return CreateObject(objectTemplate);
}

Engine::GameObject* ObjectPool::CreateObject(const Engine::Template* objectTemplate)
{
    if (!objectTemplate) {
        return nullptr;
    }
    auto& instances = pooledObjects[objectTemplate->id()];
    // Instances destroyed by someone else leave dead handles; drop them.
    instances.erase(std::remove_if(instances.begin(), instances.end(),
                        [](const Engine::Ref<Engine::GameObject>& ref) { return !ref || ref->destroyRequested(); }),
        instances.end());
    // The clean-up above left no dead handles, so Get needs no null check here. The first idle
    // instance in creation order wins, and its position and rotation are not reset as they are for
    // a new copy.
    for (const auto& ref : instances) {
        Engine::GameObject* instance = ref.Get();
        if (!instance->activeSelf() && instance->transform().parent() == &transform()) {
            instance->SetActive(true);
            return instance;
        }
    }
    Engine::GameObject& copy = objectTemplate->Instantiate(&transform());
    copy.transform().SetPosition(Engine::Vector3(0.0f));
    copy.transform().SetRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    instances.emplace_back(&copy);
    return &copy;
}

void ObjectPool::DestroyPool(Engine::GameObject* go)
{
    if (!go) {
        return;
    }
    go->SetActive(false);
    go->transform().SetParent(&transform(), true);
}

bool ObjectPool::IsContain(const Engine::GameObject* obj) const
{
    // Without this test a null `obj` would equal the null that a dead handle gives and count as
    // contained.
    if (!obj) {
        return false;
    }
    for (const auto& [id, instances] : pooledObjects) {
        for (const auto& ref : instances) {
            if (ref.Get() == obj) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Client::Framework
