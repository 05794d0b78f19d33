#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/core/TypeName.h"

namespace Client::Framework {

/// A process-wide component singleton: found or created on first access,
/// kept across scene loads, initialized by its owner (never by `Instance`).
template <typename T> class GameSingleton : public SystemBehaviour {
public:
    static T& Instance()
    {
        Engine::Ref<T>& instance = _Cached();
        if (T* live = instance.Get()) {
            return *live;
        }
        const std::string typeName = TypeName<T>();
        Engine::Log::Info("create SingletonBehaviour<" + typeName + ">");
        T* found = Engine::World::Current().FindObjectOfType<T>();
        instance = found;
        if (!found) {
            Engine::Log::Info(typeName + "is nothing");
            Engine::GameObject& object = Engine::GameObject::Create(typeName);
            found = &object.AddComponent<T>();
            instance = found;
        }
        found->gameObject().DontDestroyOnLoad();
        return *found;
    }

    /// Whether a live instance exists, without creating one.
    static bool HasInstance() { return static_cast<bool>(_Cached()); }

    void Initialize() override { Engine::Log::Info(gameObject().name + " is Initialized"); }

protected:
    /// The cached instance if it lives, without looking for or making one.
    static T* LiveInstance() { return _Cached().Get(); }

private:
    /// The current world's instance (a weak handle: dead once its object is
    /// destroyed), so two worlds never share one.
    struct _Instance {
        Engine::Ref<T> cached;
    };
    static Engine::Ref<T>& _Cached() { return Engine::World::Current().State<_Instance>().cached; }
};

} // namespace Client::Framework
