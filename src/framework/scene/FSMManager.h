#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/SceneSingleton.h"
#include "framework/scene/BaseFSM.h"

namespace Client::Framework {

class Base3DActor;

/// The registry of shared actor states of the current scene.
class FSMManager final : public SceneSingleton<FSMManager> {
public:
    bool logging = false;

    /// Registers `fsm` under `key` (a later registration replaces the earlier
    /// one) and returns it.
    template <typename T> T& AddState(const std::string& key, std::unique_ptr<T> fsm)
    {
        T& ref = *fsm;
        ref.key = key;
        fsmList[key] = std::move(fsm);
        return ref;
    }

    bool IsState(const std::string& key) const;
    /// The registered state, or null (logged as an error) for a missing key.
    BaseFSM* GetState(const std::string& key) const;
    void ChangeState(Base3DActor& actor, const std::string& key);

private:
    void _debugPrintf(const Base3DActor& actor, const std::string& func) const;

    std::map<std::string, std::unique_ptr<BaseFSM>> fsmList;
};

} // namespace Client::Framework
