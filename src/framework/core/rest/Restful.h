#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/net/WebRequest.h"
#include "framework/core/GameSingleton.h"
#include "framework/core/rest/Rest.h"

namespace Client::Framework::Core {

/// The single entry point for HTTP: form POSTs and plain GETs, each run by a
/// pooled `Rest` runner on a child object "Rest<index>", answered through the
/// caller's callback on the main thread after the answer or the time-out.
class Restful final : public GameSingleton<Restful> {
public:
    /// The runner pool, in creation order; it only grows.
    std::vector<Engine::Ref<Rest>> restObjectList;

    /// A form POST of `post`, fields in the given order.
    std::shared_ptr<Engine::WebRequest> POST(std::string url, Engine::WebRequest::Fields post, Rest::Callback callback);
    std::shared_ptr<Engine::WebRequest> GET(std::string url, Rest::Callback callback);

    /// The first runner whose object is switched off, switched on; when all
    /// are busy, a new runner on a new child object "Rest" + pool size.
    Rest& GetFreeObject();

    /// Sets `name` to `value` in `fields`, in place when present, else at
    /// the end: the dictionary semantics callers build forms with.
    static void SetField(Engine::WebRequest::Fields& fields, const std::string& name, std::string value);
};

} // namespace Client::Framework::Core
