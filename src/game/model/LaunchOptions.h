#pragma once

#include <string>

#include "engine/core/World.h"

namespace Client::Game::Model {

/// What the command line asked of this run, as typed values. The
/// application parses them before the first frame and the game reads them
/// from the world, so a fresh world starts with none.
struct LaunchOptions {
    /// The bot plays (`--autoplay`).
    bool autoplay = false;
    /// The stages the bot plays, first to last (`--stages`).
    int firstStage = 1;
    int lastStage = 1;
    /// A map text played instead of the stage maps (`--map`); empty for the
    /// shipped maps.
    std::string mapText;

    /// The current world's options.
    static LaunchOptions& Current() { return Engine::World::Current().State<LaunchOptions>(); }
};

} // namespace Client::Game::Model
