/*
 * Each delayed call becomes a coroutine task on a host component, which is made on first need and
 * found again through the current world. The task runs its action when it resumes, and an empty
 * action is skipped.
 */
#include "framework/core/DeferredCalls.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace Client::Framework {

namespace {

/// The empty component whose tasks carry the deferred calls.
class DeferredCallsHost final : public Engine::Component { };

/// The world's host, once made.
struct HostOfTheWorld {
    Engine::Ref<DeferredCallsHost> host;
};

DeferredCallsHost& _Host()
{
    Engine::Ref<DeferredCallsHost>& host = Engine::World::Current().State<HostOfTheWorld>().host;
    // A destroyed host reads as null here, so a new one is made in its place.
    if (DeferredCallsHost* live = host.Get()) {
        return *live;
    }
    Engine::GameObject& object = Engine::GameObject::Create("DeferredCalls");
    object.DontDestroyOnLoad();
    host = &object.AddComponent<DeferredCallsHost>();
    return *host;
}

// The action is taken by value so that the coroutine frame owns it through the wait.
Engine::Task _WaitOneFrame(DeferredCalls::Action act)
{
    co_await Engine::NextFrame();
    if (act) {
        act();
    }
}

Engine::Task _WaitSeconds(float seconds, DeferredCalls::Action act)
{
    co_await Engine::Seconds(seconds);
    if (act) {
        act();
    }
}

} // namespace

void DeferredCalls::CallWaitForOneFrame(Action act)
{
    _Host().StartTask(_WaitOneFrame(std::move(act)));
}

void DeferredCalls::CallWaitForSeconds(float seconds, Action act)
{
    DeferredCallsHost& h = _Host();
    if (seconds <= 0.0f) {
        if (act) {
            act();
        }
        return;
    }
    h.StartTask(_WaitSeconds(seconds, std::move(act)));
}

} // namespace Client::Framework
