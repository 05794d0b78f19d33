/*
 * Looks up shared states by key and moves an actor from one to the next, ending the old state
 * before starting the new one.
 */
#include "framework/scene/FSMManager.h"

#include "engine/core/Log.h"
#include "framework/scene/Base3DActor.h"

namespace Client::Framework {

bool FSMManager::IsState(const std::string& key) const
{
    return !key.empty() && fsmList.count(key) > 0;
}

BaseFSM* FSMManager::GetState(const std::string& key) const
{
    auto it = fsmList.find(key);
    if (it == fsmList.end()) {
        Engine::Log::Error("The given key '" + key + "' was not present in the dictionary");
        return nullptr;
    }
    return it->second.get();
}

void FSMManager::ChangeState(Base3DActor& actor, const std::string& key)
{
    if (actor.state) {
        _debugPrintf(actor, "OnDestroy");
        actor.state->OnDestroy(actor);
    }
    // An unknown key gives null here after the old state has already ended, so the actor is left
    // without a state.
    actor.state = GetState(key);
    if (actor.state) {
        _debugPrintf(actor, "OnStart");
        actor.state->OnStart(actor);
    }
}

void FSMManager::_debugPrintf(const Base3DActor& actor, const std::string& func) const
{
    // Names the class through actor.state, so ChangeState must call this while the state concerned
    // is still assigned.
    if (logging && actor.state) {
        Engine::Log::Debug("[" + std::to_string(actor.uniqId) + "] " + actor.state->className() + "." + func);
    }
}

} // namespace Client::Framework
