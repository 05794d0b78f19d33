#pragma once

#include <string>

namespace Client::Game {

// The volume steps of the menus: 0 ("OFF"), 0.25, 0.5, 0.75, 1.0, then 0
// again.
class VolumeCycle final {
public:
    static constexpr float Step = 0.25f;

    VolumeCycle() = delete;

    // The volume after one tap. The stored volume comes back from whole
    // percents, so it is snapped to its nearest step first: a 0.75 read as
    // 0.7499 must still reach 1.0 and not wrap early.
    static float Next(float volume);
    // "OFF" at 0, otherwise the whole percent followed by "%" ("75%").
    static std::string Text(float volume);
};

} // namespace Client::Game
