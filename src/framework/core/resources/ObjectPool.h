#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "framework/core/SceneSingleton.h"

namespace Client::Framework {

/// Makes scene objects from templates and takes them back for reuse.
///
/// Idle instances are switched off and parked under the pool's own node;
/// an instance is reused only when it is both, so one that its user merely
/// switched off (and still holds) is never handed out twice. The pool never
/// destroys what it made; everything goes with the scene.
class ObjectPool final : public SceneSingleton<ObjectPool> {
public:
    /// An instance of the template loaded under `templateName`.
    Engine::GameObject* CreateObject(const std::string& templateName);
    /// An idle instance of `objectTemplate` switched on, or a new copy at the
    /// origin; null for no template.
    Engine::GameObject* CreateObject(const Engine::Template* objectTemplate);

    template <typename T> T* CreateObject(const std::string& templateName)
    {
        Engine::GameObject* object = CreateObject(templateName);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <typename T> T* CreateObject(const Engine::Template* objectTemplate)
    {
        Engine::GameObject* object = CreateObject(objectTemplate);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Parks `go` in the pool: switched off, under the pool's node. Nothing
    /// for null; an object the pool did not make is parked but never reused.
    void DestroyPool(Engine::GameObject* go);
    /// Whether the pool made `obj`.
    bool IsContain(const Engine::GameObject* obj) const;

private:
    /// Every instance made from each template (by identity), in creation
    /// order.
    std::map<int, std::vector<Engine::Ref<Engine::GameObject>>> pooledObjects;
};

} // namespace Client::Framework
