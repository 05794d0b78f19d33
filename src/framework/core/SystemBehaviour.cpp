#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

Engine::GameObject& SystemBehaviour::cachedGameObject()
{
    if (!cachedObject) {
        cachedObject = &gameObject();
        cachedNode = nullptr;
    }
    return *cachedObject;
}

Engine::Transform& SystemBehaviour::cachedTransform()
{
    // The node lives exactly as long as its object, so the object's handle
    // tells whether the cached node is still good.
    if (!cachedObject || !cachedNode) {
        cachedNode = &cachedGameObject().transform();
    }
    return *cachedNode;
}

void SystemBehaviour::SetActive(bool sw)
{
    if (Engine::GameObject* object = cachedObject ? cachedObject.Get() : &gameObject()) {
        object->SetActive(sw);
    }
}

void SystemBehaviour::InitializeTransform()
{
    Engine::Transform& node = cachedTransform();
    node.localPosition = Engine::Vector3(0.0f);
    node.localScale = Engine::Vector3(1.0f);
    node.SetRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace Client::Framework
