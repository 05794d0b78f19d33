/*
 * Forwards creation by name or template to the scene's ObjectPool, looking names up in
 * ResourceManager first; a null template yields null.
 */
#include "framework/core/resources/ObjectGenerater.h"

namespace Client::Framework {

Engine::GameObject* ObjectGenerater::Create(const std::string& name)
{
    return ObjectPool::Instance().CreateObject(ResourceManager::Instance().Get<Engine::Template>(name));
}

Engine::GameObject* ObjectGenerater::Create(const Engine::Template* objectTemplate)
{
    return ObjectPool::Instance().CreateObject(objectTemplate);
}

} // namespace Client::Framework
