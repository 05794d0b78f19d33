#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Client::Framework {

/// Base of every scene component of the game.
///
/// Set-up is explicit: `Initialize` is called by whoever owns the object (a
/// scene, a singleton accessor, a pool), never by the engine.
class SystemBehaviour : public Engine::Component {
public:
    SystemBehaviour() = default;
    ~SystemBehaviour() override = default;

    /// The component's scene node, looked up once and cached.
    Engine::Transform& cachedTransform();
    /// The scene object holding the component, looked up once and cached.
    Engine::GameObject& cachedGameObject();

    virtual void Initialize() { }
    /// Switches the holding scene object on or off.
    virtual void SetActive(bool sw);
    /// Local position zero, local scale one, world rotation identity.
    virtual void InitializeTransform();

private:
    Engine::Ref<Engine::GameObject> cachedObject;
    Engine::Transform* cachedNode = nullptr;
};

} // namespace Client::Framework
