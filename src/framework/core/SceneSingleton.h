#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/core/TypeName.h"

namespace Client::Framework {

/// A per-scene component singleton: found or created in the current scene
/// and initialized whenever it is acquired; it vanishes with its scene, and
/// the next access after a scene change acquires the next scene's one.
template <typename T> class SceneSingleton : public SystemBehaviour {
public:
    static constexpr bool logging = false;

    static T& Instance()
    {
        Engine::Ref<T>& instance = _Cached();
        if (T* live = instance.Get()) {
            return *live;
        }
        T* found = Engine::World::Current().FindObjectOfType<T>();
        if (!found) {
            Engine::GameObject& object = Engine::GameObject::Create(TypeName<T>());
            found = &object.AddComponent<T>();
        }
        // Cached before Initialize so that Initialize may use Instance.
        instance = found;
        found->Initialize();
        return *found;
    }

    static bool HasInstance() { return static_cast<bool>(_Cached()); }

    void Initialize() override { Engine::Log::Info(gameObject().name + " is Initialized"); }

private:
    /// The current world's instance of the scene, so two worlds never share
    /// one.
    struct _Instance {
        Engine::Ref<T> cached;
    };
    static Engine::Ref<T>& _Cached() { return Engine::World::Current().State<_Instance>().cached; }
};

} // namespace Client::Framework
