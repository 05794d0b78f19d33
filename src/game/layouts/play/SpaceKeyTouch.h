#pragma once

#include "engine/core/Component.h"

namespace Client::Game {

/// On desktop the Space key also acts as a touch at the centre of the
/// screen: pressing it presses the pointer there, releasing it lifts it.
class SpaceKeyTouch final : public Engine::Component {
public:
    void Update() override;
};

} // namespace Client::Game
