/*
 * Declares the runner's first jump as a shared state without fields, its per-runner values being
 * kept in PlayerActor.
 */
#pragma once

#include "framework/scene/BaseFSM.h"

namespace Client::Game {

class PlayerJump final : public Framework::BaseFSM {
public:
    void OnStart(Framework::Base3DActor& actor) override;
    void OnUpdate(Framework::Base3DActor& actor) override;
};

} // namespace Client::Game
