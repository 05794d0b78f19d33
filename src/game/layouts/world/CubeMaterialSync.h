#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/MeshRenderer.h"
#include "game/controllers/cube/CubeActor.h"

namespace Client::Game {

// On a road cube: hands the cube's material colour (its fade) to the
// visual child's renderer once per frame, after the cube states ran.
class CubeMaterialSync final : public Engine::Component {
public:
    void LateUpdate() override;

    Engine::Ref<CubeActor> actor;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
};

} // namespace Client::Game
