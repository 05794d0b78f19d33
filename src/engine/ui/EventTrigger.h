#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IPointerEventHandler.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

/// Calls listeners for chosen pointer events of its element (pointer down,
/// up, click, drag...), in the order of `triggers`.
class EventTrigger final : public Component, public IPointerEventHandler {
public:
    struct Entry {
        Type eventID = Type::PointerClick;
        UiEvent<PointerEventData&> callback;
    };

    std::vector<Entry> triggers;

    /// The first entry for `type`, added when there is none.
    Entry& FindOrAddEntry(Type type);
    /// Shorthand for FindOrAddEntry(type).callback.AddListener(listener).
    int AddListener(Type type, UiEvent<PointerEventData&>::Listener listener);

    bool HandlesPointerEvent(Type type) const override;
    void OnPointerEvent(Type type, PointerEventData& eventData) override;
};

} // namespace Engine
