#pragma once

#include <string>

namespace Client::Framework {

class Base3DActor;

/// A shared, stateless actor state: one object drives every actor in that
/// state; all per-actor data stays in the actor.
class BaseFSM {
public:
    BaseFSM() = default;
    virtual ~BaseFSM() = default;
    BaseFSM(const BaseFSM&) = delete;
    BaseFSM& operator=(const BaseFSM&) = delete;

    /// The name under which the state was registered.
    std::string key;
    bool logging = false;
    bool stateLog = false;

    virtual void OnStart(Base3DActor& actor);
    virtual void OnUpdate(Base3DActor& /*actor*/) { }
    virtual void OnDestroy(Base3DActor& /*actor*/) { }
    virtual void Log(const std::string& str);

    /// The simple class name of the state object, for logs.
    std::string className() const;
};

} // namespace Client::Framework
