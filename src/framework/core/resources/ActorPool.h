#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/scene/Base3DActor.h"

namespace Client::Framework {

/// Lists of actors by type name, stepped together, with removal deferred to
/// the end of the step so that no list changes while its actors run.
class ActorPool final : public SystemBehaviour {
public:
    void AddActor(Base3DActor* actor, const std::string& type);
    /// Returns the actor's object to the scene's pool and drops it from the
    /// list of `type`, if that list holds it.
    void DeleteActor(Base3DActor* actor, const std::string& type);
    /// Steps every actor, list by list, then deletes those that asked to be
    /// destroyed.
    virtual void OnUpdate();

    /// The live actors of `type`, in the order they were added.
    std::vector<Base3DActor*> Actors(const std::string& type) const;

private:
    // Weak handles: an actor destroyed behind the pool's back drops out
    // instead of dangling.
    std::map<std::string, std::vector<Engine::Ref<Base3DActor>>> objectDict;
};

} // namespace Client::Framework
