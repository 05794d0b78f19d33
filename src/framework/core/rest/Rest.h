#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework::Core {

/// One pooled request runner of `Restful`: sends a request, waits for it
/// with a time-out in game time and hands the response to the callback on
/// the main thread. It is free exactly while its object is switched off.
class Rest final : public SystemBehaviour {
public:
    /// Receives the response whatever its state: finished, failed (error
    /// text) or timed out (not finished, no error, empty body).
    using Callback = Engine::Callback<void(const Engine::WebRequest&)>;

    /// Seconds of scaled game time a request may take.
    static constexpr float TIME_OUT = 5.0f;

    /// A form POST of `post` in its order, then the wait. Without a callback
    /// the previous one is kept.
    std::shared_ptr<Engine::WebRequest> Post(std::string url, Engine::WebRequest::Fields post, Callback callback);
    /// A GET of `url`, then the wait.
    std::shared_ptr<Engine::WebRequest> Get(std::string url, Callback callback);

private:
    void _SetCallback(Callback next);
    Engine::Task _WaitForRequest(std::shared_ptr<Engine::WebRequest> request);
    Engine::Task _TimeOut(std::shared_ptr<Engine::WebRequest> request);

    Callback callback;
};

} // namespace Client::Framework::Core
