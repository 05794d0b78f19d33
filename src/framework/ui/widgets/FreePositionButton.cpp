/*
 * Accepts the three drag events of an element but acts only on the last, writing a log line; no
 * position is changed here.
 */
#include "framework/ui/widgets/FreePositionButton.h"

#include "engine/core/Log.h"

namespace Client::Framework {

bool FreePositionButton::HandlesPointerEvent(Type type) const
{
    return type == Type::BeginDrag || type == Type::Drag || type == Type::EndDrag;
}

void FreePositionButton::OnPointerEvent(Type type, Engine::PointerEventData& /*eventData*/)
{
    if (type == Type::EndDrag) {
        Engine::Log::Info("OnEndDrag called.");
    }
}

} // namespace Client::Framework
