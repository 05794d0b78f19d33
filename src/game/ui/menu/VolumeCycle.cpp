#include "game/ui/menu/VolumeCycle.h"

#include <cmath>

namespace Client::Game {

float VolumeCycle::Next(float volume)
{
    const int steps = static_cast<int>(std::lround(volume / Step)) + 1;
    if (steps > static_cast<int>(std::lround(1.0f / Step)) || steps < 0) {
        return 0.0f;
    }
    return static_cast<float>(steps) * Step;
}

std::string VolumeCycle::Text(float volume)
{
    // The integer part of volume x 100, with a little slack so 0.29 does not
    // read as 28 through float rounding.
    const int percent = static_cast<int>(std::floor(volume * 100.0f + 0.001f));
    if (percent <= 0) {
        return "OFF";
    }
    return std::to_string(percent) + "%";
}

} // namespace Client::Game
