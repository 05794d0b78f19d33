/*
 * Holds one process-wide safe area, which starts as the whole design screen.
 */
#include "engine/core/Screen.h"

namespace Engine {

namespace {
Screen::SafeArea safe;
}

Screen::SafeArea Screen::safeArea()
{
    return safe;
}
void Screen::SetSafeArea(const SafeArea& area)
{
    safe = area;
}

} // namespace Engine
