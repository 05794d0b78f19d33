#pragma once

#include <cstdint>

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

    // --- engine hooks ----------------------------------------------------
    // The base versions of the per-frame hooks note that the class left
    // them alone, so the world stops calling them: most components use one
    // hook or none, and four passes over every component add up. An
    // override therefore never calls these base versions.
    virtual void Awake() { }
    virtual void Start() { }
    virtual void Update() { _NoteUnused(Hook::Update); }
    virtual void LateUpdate() { _NoteUnused(Hook::LateUpdate); }
    /// The immediate-mode interface pass, after the scene was drawn.
    virtual void OnGUI() { _NoteUnused(Hook::OnGUI); }
    virtual void OnPostRender() { _NoteUnused(Hook::OnPostRender); }
    virtual void OnApplicationPause(bool /*paused*/) { }
    virtual void OnDestroy() { }

    /// False once the base version of `hook` ran for this component.
    bool UsesHook(Hook hook) const { return (unusedHooks & static_cast<std::uint8_t>(hook)) == 0; }

private:
    friend class GameObject;
    friend class World;
    void _NoteUnused(Hook hook);

    GameObject* owner = nullptr;
    bool started = false;
    bool destroyRequested = false;
    std::uint8_t unusedHooks = 0;
};

} // namespace Engine
