#pragma once

namespace Client::Game {

/// Registers every scene of the game by name with its authored layout.
class GameScenes final {
public:
    static void RegisterAll();
};

} // namespace Client::Game
