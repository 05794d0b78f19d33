#pragma once

#include "framework/scene/BaseFSM.h"

namespace Client::Game {

class PlayerLargeJump final : public Framework::BaseFSM {
public:
    void OnStart(Framework::Base3DActor& actor) override;
    void OnUpdate(Framework::Base3DActor& actor) override;

    // Whether this jump has laid the plain road yet.
    bool hasCreatedCube = false;
};

} // namespace Client::Game
