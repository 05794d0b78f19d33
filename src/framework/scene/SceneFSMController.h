#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/scene/FSMState.h"

namespace Client::Framework {

/// The state machine of a scene root: named states, each an object of its
/// own, entered with an optional parameter and told about touches.
template <typename T> class SceneFSMController final {
public:
    explicit SceneFSMController(T* owner)
        : Owner(owner)
    {
    }
    SceneFSMController(const SceneFSMController&) = delete;
    SceneFSMController& operator=(const SceneFSMController&) = delete;

    T* Owner = nullptr;
    FSMState<T>* CurrentState = nullptr;
    FSMState<T>* PreviousState = nullptr;

    /// Takes ownership of `state` and registers it under `state_name`. A name
    /// registered twice is refused with an error (the first one stays).
    FSMState<T>* RegisterState(const std::string& state_name, std::unique_ptr<FSMState<T>> state)
    {
        if (stateRef.count(state_name) > 0) {
            Engine::Log::Error("An item with the same key has already been added. Key: " + state_name);
            return stateRef[state_name].get();
        }
        state->entity = Owner;
        state->stateName = state_name;
        FSMState<T>* raw = state.get();
        stateRef.emplace(state_name, std::move(state));
        return raw;
    }

    void UnregisterState(FSMState<T>* state)
    {
        if (!state) {
            return;
        }
        if (CurrentState == state) {
            CurrentState = nullptr;
        }
        if (PreviousState == state) {
            PreviousState = nullptr;
        }
        stateRef.erase(state->stateName);
    }

    /// A missing name is an error: logged, and the state stays as it was.
    void ChangeState(const std::string& state_name, const std::any& param = {})
    {
        auto it = stateRef.find(state_name);
        if (it == stateRef.end()) {
            Engine::Log::Error("The given key '" + state_name + "' was not present in the state machine");
            return;
        }
        ChangeState(it->second.get(), param);
    }

    void ChangeState(FSMState<T>* NewState, const std::any& param = {})
    {
        PreviousState = CurrentState;
        if (CurrentState) {
            CurrentState->OnDestroy();
        }
        CurrentState = NewState;
        if (CurrentState) {
            CurrentState->OnStart(param);
        }
    }

    void RevertToPreviousState()
    {
        if (PreviousState) {
            ChangeState(PreviousState, {});
        }
    }

    void OnUpdate()
    {
        if (CurrentState) {
            CurrentState->OnUpdate();
        }
    }

    /// Forwards a touch to the current state.
    void OnTouched(int type, int value)
    {
        if (CurrentState) {
            CurrentState->OnTouched(type, value);
        }
    }

    void Reset()
    {
        CurrentState = nullptr;
        PreviousState = nullptr;
    }

    FSMState<T>* GetState(const std::string& state_name) const
    {
        auto it = stateRef.find(state_name);
        return it == stateRef.end() ? nullptr : it->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<FSMState<T>>> stateRef;
};

} // namespace Client::Framework
