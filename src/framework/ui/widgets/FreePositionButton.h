#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IPointerEventHandler.h"

namespace Client::Framework {

/// Takes the drags of its element so that they go nowhere else.
class FreePositionButton final : public Engine::Component, public Engine::IPointerEventHandler {
public:
    bool HandlesPointerEvent(Type type) const override;
    void OnPointerEvent(Type type, Engine::PointerEventData& eventData) override;
};

} // namespace Client::Framework
