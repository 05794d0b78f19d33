#pragma once

#include <string>

namespace Client::Game {

// The bonus code a player can redeem once from the menu dialog: four
// decimal digits, a setting of the build.
class BonusCode final {
public:
    static constexpr const char* Setting = "BonusCode";
    static constexpr std::size_t Length = 4;

    BonusCode() = delete;

    // Whether `entered` is the configured code. Anything but four digits on
    // either side never matches (with a log line); the digits themselves are
    // compared in time independent of where they differ.
    static bool Matches(const std::string& entered);
    // Four decimal digits exactly.
    static bool IsWellFormed(const std::string& code);
};

} // namespace Client::Game
