#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "engine/net/WebRequest.h"

namespace Tests {

/// Polls the transfer queue the way the frame loop does until `request` is
/// done. The limit only keeps a broken test from hanging; it is not a
/// measurement.
inline bool WaitDone(
    const std::shared_ptr<Engine::WebRequest>& request, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!request->isDone() && std::chrono::steady_clock::now() < until) {
        Engine::WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request->isDone();
}

} // namespace Tests
