#pragma once

namespace Client::Game {

// Registers the run's world templates: the road cube
// ("Templates/World/Cube"), the runner's model
// ("Templates/World/PlayerModel") and the background
// ("Templates/World/BackGround", instantiated under the camera).
class WorldTemplates final {
public:
    WorldTemplates() = delete;

    static void RegisterAll();
};

} // namespace Client::Game
