#include "framework/core/rest/Rest.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Client::Framework::Core {

std::shared_ptr<Engine::WebRequest> Rest::Post(std::string url, Engine::WebRequest::Fields post, Callback next)
{
    _SetCallback(std::move(next));
    auto request = Engine::WebRequest::PostForm(std::move(url), std::move(post));
    StartTask(_WaitForRequest(request));
    return request;
}

std::shared_ptr<Engine::WebRequest> Rest::Get(std::string url, Callback next)
{
    _SetCallback(std::move(next));
    auto request = Engine::WebRequest::Get(std::move(url));
    StartTask(_WaitForRequest(request));
    return request;
}

void Rest::_SetCallback(Callback next)
{
    if (!next.empty()) {
        callback = std::move(next);
    }
}

Engine::Task Rest::_WaitForRequest(std::shared_ptr<Engine::WebRequest> request)
{
    co_await _TimeOut(request);
    Engine::Log::Debug("Rest WaitForRequest : " + gameObject().name);
    // Take the callback first: a callback may start the next request on a
    // runner, and this one must not hand it a stale action later.
    Callback done = std::exchange(callback, nullptr);
    done(*request);
    SetActive(false);
}

Engine::Task Rest::_TimeOut(std::shared_ptr<Engine::WebRequest> request)
{
    // Game time: the watch stands still while the game clock is stopped.
    const Engine::World::Clock& clock = gameObject().world().clock();
    const double start = clock.time;
    for (;;) {
        if (request->isDone()) {
            co_return;
        }
        if (clock.time - start >= TIME_OUT) {
            Engine::Log::Warning("TimeOut");
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Client::Framework::Core
