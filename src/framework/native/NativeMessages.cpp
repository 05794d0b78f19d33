/*
 * Finds a scene object by name and offers the message to its receiving components, which is how
 * platform answers reach the managers without a pointer to them.
 */
#include "framework/native/NativeMessages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/native/INativeMessageReceiver.h"

namespace Client::Framework {

bool NativeMessages::Send(const std::string& objectName, const std::string& method, const std::string& argument)
{
    Engine::GameObject* target = Engine::World::Current().Find(objectName);
    if (!target) {
        Engine::Log::Warning("SendMessage: no object named " + objectName + " for " + method);
        return false;
    }
    bool handled = false;
    for (const auto& component : target->allComponents()) {
        if (auto* receiver = dynamic_cast<INativeMessageReceiver*>(component.get())) {
            // The call stands left of `||`, so a receiver still gets the message after an earlier
            // one has handled it.
            handled = receiver->OnNativeMessage(method, argument) || handled;
        }
    }
    if (!handled) {
        Engine::Log::Warning("SendMessage: " + objectName + " has no receiver for " + method);
    }
    return handled;
}

} // namespace Client::Framework
