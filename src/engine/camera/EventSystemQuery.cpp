/*
 * Holds one non-owning pointer to the registered hit test; the latest SetCurrent call wins.
 */
#include "engine/camera/EventSystemQuery.h"

namespace Engine {

namespace {
EventSystemQuery* current = nullptr;
}

EventSystemQuery* EventSystemQuery::Current()
{
    return current;
}
void EventSystemQuery::SetCurrent(EventSystemQuery* query)
{
    current = query;
}

} // namespace Engine
