/*
 * Hands each HTTP request to a pooled runner. POST and GET both take their runner from
 * GetFreeObject, which returns it already switched on, so it counts as busy before the request
 * starts.
 */
#include "framework/core/rest/Restful.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Client::Framework::Core {

std::shared_ptr<Engine::WebRequest> Restful::POST(
    std::string url, Engine::WebRequest::Fields post, Rest::Callback callback)
{
    Engine::Log::Debug("Post Create:" + url);
    return GetFreeObject().Post(std::move(url), std::move(post), std::move(callback));
}

std::shared_ptr<Engine::WebRequest> Restful::GET(std::string url, Rest::Callback callback)
{
    return GetFreeObject().Get(std::move(url), std::move(callback));
}

Rest& Restful::GetFreeObject()
{
    for (const Engine::Ref<Rest>& rest : restObjectList) {
        // A runner switches its object off only after its callback has returned, so a request
        // started inside that callback gets a different runner.
        if (Rest* runner = rest.Get(); runner && !runner->gameObject().activeSelf()) {
            runner->SetActive(true);
            return *runner;
        }
    }
    // The size is read before the append, so the first runner is named "Rest0" and the second
    // "Rest1".
    const std::string name = "Rest" + std::to_string(restObjectList.size());
    Engine::GameObject& object = Engine::GameObject::Create(name, &cachedTransform());
    Rest& runner = object.AddComponent<Rest>();
    runner.Initialize();
    restObjectList.emplace_back(&runner);
    return runner;
}

void Restful::SetField(Engine::WebRequest::Fields& fields, const std::string& name, std::string value)
{
    for (auto& field : fields) {
        if (field.first == name) {
            field.second = std::move(value);
            return;
        }
    }
    fields.emplace_back(name, std::move(value));
}

} // namespace Client::Framework::Core
