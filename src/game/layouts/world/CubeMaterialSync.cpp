/*
 * Copies a cube's colour to its renderer, doing nothing while either reference is null.
 */
#include "game/layouts/world/CubeMaterialSync.h"

namespace Client::Game {

void CubeMaterialSync::LateUpdate()
{
    CubeActor* cube = actor.Get();
    Engine::MeshRenderer* target = meshRenderer.Get();
    if (cube != nullptr && target != nullptr) {
        target->color = cube->materialColor;
    }
}

} // namespace Client::Game
