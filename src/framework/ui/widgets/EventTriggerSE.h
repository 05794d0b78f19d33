#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/IPointerEventHandler.h"

namespace Client::Framework {

/// Plays a sound effect on one pointer event of the element (pointer down
/// by default), through the element's event trigger.
class EventTriggerSE final : public Engine::Component {
public:
    Engine::IPointerEventHandler::Type triggerType = Engine::IPointerEventHandler::Type::PointerDown;
    std::string seName = "click";

    void Start() override;

private:
    Engine::Ref<Engine::EventTrigger> eventTrigger;
    bool initalize = false;
};

} // namespace Client::Framework
