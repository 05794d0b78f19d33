#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/ui/TransformBehaviour.h"

namespace Client::Framework {

class BaseFSM;

/// An actor driven by the shared actor states of `FSMManager`.
class Base3DActor : public TransformBehaviour {
public:
    /// Next id to give; ids grow for the whole game (the world) and are
    /// never reused.
    static int& incrementId();

    int uniqId = 0;
    bool active = false;
    bool destroyRequest = false;
    /// The current state, or null before the first `ChangeState`.
    BaseFSM* state = nullptr;

    using SystemBehaviour::Initialize;
    /// Gives the actor its id and, when `parent` is given, re-parents it.
    virtual void Initialize(Engine::Transform* parent);
    /// Runs the current state's per-frame work (nothing before it has one).
    virtual void OnUpdate();
    virtual bool IsDestory() const { return destroyRequest; }
    virtual Engine::Vector3 GetPosition() const { return Engine::Vector3(0.0f); }
    virtual void SelfDestroyRequest(bool request) { destroyRequest = request; }
    virtual void OnTouchObject() { }
};

} // namespace Client::Framework
