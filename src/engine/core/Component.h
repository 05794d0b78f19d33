#pragma once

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

    // --- engine hooks ----------------------------------------------------
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// The immediate-mode interface pass, after the scene was drawn.
    virtual void OnGUI() {}
    virtual void OnPostRender() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
    bool started = false;
    bool destroyRequested = false;
};

} // namespace Engine
