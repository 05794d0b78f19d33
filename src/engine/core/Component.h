#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class Task;

/// Base of every behaviour attached to a game object.
///
/// The engine calls the hooks below; it never calls a game `Initialize`:
/// set-up is explicit, done by whoever owns the object. `Awake` runs inside
/// `AddComponent`, `Start` before the first `Update` of an active, enabled
/// component.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    /// Disabled components get no per-frame hooks (their tasks still run
    /// while their object is active).
    bool enabled = true;
    bool isActiveAndEnabled() const;

    /// Starts a coroutine task hosted by this component; it runs at once up to
    /// its first wait and dies with the component.
    void StartTask(Task task);
    /// Ends every task this component hosts.
    void StopAllTasks();

    /// The per-frame hooks, as bits of a mask.
    enum class Hook : std::uint8_t { Update = 1, LateUpdate = 2, OnGUI = 4, OnPostRender = 8 };

    /// The hooks that class T (or a class between it and `Component`)
    /// declares, worked out by the compiler: most components use one hook or
    /// none, and the passes skip the rest. A derived hook that calls its
    /// base's hook still counts, because the derived class declares it.
    template <typename T> static constexpr std::uint8_t HooksDeclaredBy()
    {
        std::uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
            mask |= static_cast<std::uint8_t>(Hook::Update);
        }
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
            mask |= static_cast<std::uint8_t>(Hook::LateUpdate);
        }
        if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) {
            mask |= static_cast<std::uint8_t>(Hook::OnGUI);
        }
        if constexpr (!std::is_same_v<decltype(&T::OnPostRender), void (Component::*)()>) {
            mask |= static_cast<std::uint8_t>(Hook::OnPostRender);
        }
        return mask;
    }

    // --- engine hooks ----------------------------------------------------
    virtual void Awake() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    /// The immediate-mode interface pass, after the scene was drawn.
    virtual void OnGUI() { }
    virtual void OnPostRender() { }
    virtual void OnApplicationPause(bool /*paused*/) { }
    virtual void OnDestroy() { }

    /// Whether the component's class declares `hook`.
    bool UsesHook(Hook hook) const { return (usedHooks & static_cast<std::uint8_t>(hook)) != 0; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
    bool started = false;
    bool destroyRequested = false;
    std::uint8_t usedHooks = 0;
};

} // namespace Engine
