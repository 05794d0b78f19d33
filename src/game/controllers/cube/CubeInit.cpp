/*
 * Picks a cube's first working state from its type as soon as it is entered: the four directional
 * types go to CubeMove, the rest straight to CubeIdle.
 */
#include "game/controllers/cube/CubeInit.h"

#include "game/controllers/cube/CubeActor.h"

namespace Client::Game {

void CubeInit::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& cube = static_cast<CubeActor&>(actor);
    switch (cube.type) {
    case CubeType::Left:
    case CubeType::Right:
    case CubeType::Down:
    case CubeType::Up:
        cube.ChangeState(CubeActor::State::CubeMove);
        break;
    default:
        cube.ChangeState(CubeActor::State::CubeIdle);
        break;
    }
}

void CubeInit::OnUpdate(Framework::Base3DActor& /*actor*/) { }

} // namespace Client::Game
