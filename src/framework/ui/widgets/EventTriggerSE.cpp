/*
 * Registers a sound on the element's event trigger at Start, adding the trigger if there is none.
 * triggerType is read at that moment, so set it before Start; seName is read at each event.
 */
#include "framework/ui/widgets/EventTriggerSE.h"

#include "engine/core/GameObject.h"
#include "framework/sound/SoundManager.h"

namespace Client::Framework {

void EventTriggerSE::Start()
{
    if (initalize) {
        return;
    }
    initalize = true;
    Engine::EventTrigger* relay = gameObject().GetComponent<Engine::EventTrigger>();
    if (!relay) {
        relay = &gameObject().AddComponent<Engine::EventTrigger>();
    }
    eventTrigger = relay;
    relay->AddListener(
        triggerType, {this, [this](Engine::PointerEventData&) { SoundManager::Instance().PlaySE(seName, 0); }});
}

} // namespace Client::Framework
