#pragma once

#include <string>

namespace Client::Game {

// What the menus show of the player's account.
class PlayerAccount final {
public:
    // Preference key of the server-issued user id.
    static constexpr const char* UserIdKey = "UserId";

    PlayerAccount() = delete;

    // The stored user id; empty while the server has issued none.
    static std::string UserId();
    // The application version for the menus' version lines and forms.
    static std::string Version();
};

} // namespace Client::Game
