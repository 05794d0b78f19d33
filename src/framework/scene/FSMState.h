#pragma once

#include <any>
#include <string>

namespace Client::Framework {

/// One state of a scene state machine, bound to its owner (a scene root).
template <typename T> class FSMState {
public:
    FSMState() = default;
    virtual ~FSMState() = default;
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    /// The name under which the state was registered.
    std::string stateName;
    /// The owner.
    T* entity = nullptr;

    virtual void OnStart(const std::any& /*param*/) { }
    virtual void OnUpdate() { }
    virtual void OnDestroy() { }
    virtual void OnTouched(int /*type*/, int /*value*/) { }
};

} // namespace Client::Framework
