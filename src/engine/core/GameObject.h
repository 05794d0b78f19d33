#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class World;

/// A named object of the world: a transform, an active flag and components.
///
/// Game objects are created and owned by the `World`; destruction is deferred
/// to the end of the frame so that nothing in the middle of an update sees an
/// object vanish under it.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    /// Creates an object in the current world, under `parent` when given.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    std::string name;

    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }
    World& world() const { return *ownerWorld; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const
    {
        // Every pass asks this of every object; the answer only changes when
        // some object is switched or re-parented, which moves the world's
        // activation version on.
        return activeVersion == *activationVersion ? activeCached : _WorkOutActive();
    }
    void SetActive(bool value);

    template <typename T, typename... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        _Attach(std::move(component), Component::HooksDeclaredBy<T>());
        return ref;
    }

    /// The first component of type T (or derived from it), or null.
    template <typename T> T* GetComponent() const
    {
        // Passes ask the same objects for the same kinds every frame, mostly
        // in vain; the answers are kept until the component list changes.
        const std::type_info* key = &typeid(T);
        for (const Lookup& lookup : lookups) {
            if (lookup.type == key) {
                return static_cast<T*>(lookup.found);
            }
        }
        T* result = nullptr;
        for (const auto& c : components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyRequested) {
                result = typed;
                break;
            }
        }
        if (cacheLookups) {
            lookups.push_back(Lookup{key, const_cast<void*>(static_cast<const void*>(result))});
        }
        return result;
    }

    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;

    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& allComponents() const { return components; }

    /// Marks the object (and its children) for destruction at the end of the
    /// frame.
    void Destroy();
    /// Marks one component for removal at the end of the frame.
    static void DestroyComponent(Component& component);
    bool destroyRequested() const { return destroying; }

    /// Keeps the object's root alive across scene loads.
    void DontDestroyOnLoad();
    bool persistent() const;
    int sceneId() const { return scene; }

private:
    friend class Component;
    friend class World;
    friend class Transform;
    void _Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    void _OnParentChanged();
    bool _WorkOutActive() const;
    /// Forgets the kept `GetComponent` answers; called whenever the list of
    /// live components changes.
    void _ForgetLookups() const { lookups.clear(); }
    void _ForgetHooks() { hooksKnown = false; }
    /// Whether any live component wants the hook (a component not started
    /// yet wants `Update`, which starts it).
    bool _WantsHook(Component::Hook hook)
    {
        if (!hooksKnown) {
            _WorkOutHooks();
        }
        return (wantedHooks & static_cast<std::uint8_t>(hook)) != 0;
    }
    void _WorkOutHooks();

    struct Lookup {
        const std::type_info* type;
        /// Already cast to the asked type: interfaces sit at other offsets.
        void* found;
    };

    World* ownerWorld = nullptr;
    const std::uint64_t* activationVersion = nullptr;
    Transform ownTransform{*this};
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool destroying = false;
    bool keepOnLoad = false;
    int scene = 0;
    /// The last answer of `activeInHierarchy` and the world's activation
    /// version it was worked out at (none yet: the world's count starts at 0).
    mutable bool activeCached = false;
    mutable std::uint64_t activeVersion = ~std::uint64_t{0};
    /// Off while the object is torn down, when answers would outlive the
    /// components they point at.
    bool cacheLookups = true;
    mutable std::vector<Lookup> lookups;
    std::uint8_t wantedHooks = 0;
    bool hooksKnown = false;
};

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (int i = 0; i < ownTransform.childCount(); ++i) {
        if (T* found = ownTransform.GetChild(i)->gameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) {
        return found;
    }
    for (const auto& c : components) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyRequested) {
            found.push_back(typed);
        }
    }
    for (int i = 0; i < ownTransform.childCount(); ++i) {
        auto more = ownTransform.GetChild(i)->gameObject().GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

} // namespace Engine
