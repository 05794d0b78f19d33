#pragma once

namespace Client::Game {

/// The game's part of the start-up, handed to the framework's scene base:
/// the launch counter with the first-launch defaults, and the migration of
/// older user data.
class GameStartup final {
public:
    /// Installs the hooks; call once before the first scene starts.
    static void Install();
    /// At every scene start: counts the launch; on the very first one writes
    /// the defaults.
    static void BootFirstInitalize();
    /// Once per process: seeds the cube design from the older key and grants
    /// the first cube design and background.
    static void InitalizeUserData();
};

} // namespace Client::Game
