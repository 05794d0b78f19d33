/*
 * Keeps one list of entries, each pairing an event type with its listeners, and uses it both to
 * tell the event system which types it takes and to call those listeners.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace Engine {

// The reference points into the vector, so adding another entry may invalidate it.
EventTrigger::Entry& EventTrigger::FindOrAddEntry(Type type)
{
    for (Entry& entry : triggers) {
        if (entry.eventID == type) {
            return entry;
        }
    }
    triggers.push_back(Entry{type, {}});
    return triggers.back();
}

int EventTrigger::AddListener(Type type, UiEvent<PointerEventData&>::Listener listener)
{
    return FindOrAddEntry(type).callback.AddListener(std::move(listener));
}

bool EventTrigger::HandlesPointerEvent(Type type) const
{
    // An entry without listeners still counts, and so keeps the event from reaching an ancestor.
    return std::any_of(triggers.begin(), triggers.end(), [type](const Entry& entry) { return entry.eventID == type; });
}

void EventTrigger::OnPointerEvent(Type type, PointerEventData& eventData)
{
    // A listener may add entries; walk a copy of the matching callbacks.
    std::vector<UiEvent<PointerEventData&>> matching;
    for (const Entry& entry : triggers) {
        if (entry.eventID == type) {
            matching.push_back(entry.callback);
        }
    }
    for (const auto& callback : matching) {
        callback.Invoke(eventData);
    }
}

} // namespace Engine
