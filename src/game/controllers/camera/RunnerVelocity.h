#pragma once

namespace Engine {
class GameObject;
}

namespace Client::Game {

/// Reads the runner's vertical velocity for the camera, so the camera does
/// not depend on the runner's whole class.
class RunnerVelocity final {
public:
    /// The vertical component of the runner's `moveDirection`; 0 when the
    /// object carries no runner.
    static float Vertical(const Engine::GameObject& object);
};

} // namespace Client::Game
