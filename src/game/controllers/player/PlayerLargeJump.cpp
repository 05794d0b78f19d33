/*
 * Carries the runner through a slow, floating jump, has the cube controller lay the plain road on
 * the way down, and passes to PlayerLanding on touching ground. The flag for the laid road sits in
 * the shared state, not in the runner, so it serves one large jump at a time.
 */
#include "game/controllers/player/PlayerLargeJump.h"

#include "engine/core/Time.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/player/PlayerActor.h"

namespace Client::Game {

void PlayerLargeJump::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& player = static_cast<PlayerActor&>(actor);
    player.PlayAnimation("largeJump");
    player.timer = 0.0f;
    player.jumpTrigger = false;
    player.moveDirection.y = PlayerActor::LargeJumpSpeed;
    hasCreatedCube = false;
}

void PlayerLargeJump::OnUpdate(Framework::Base3DActor& actor)
{
    auto& player = static_cast<PlayerActor&>(actor);
    const float dt = Engine::Time::deltaTime();
    // With gravity 12 the pull is only 0.45 * 12 = 5.4, so a speed of 4.5 lasts about 0.83 s on
    // the way up.
    player.moveDirection.y -= PlayerActor::LargeJumpGravityScale * player.gravity * dt;
    player.Move();
    player.timer += dt;
    // The speed test keeps the low start of the jump from laying the road, and the flag keeps
    // later frames below y = 1 from laying it again.
    if (player.moveDirection.y < 0.0f && player.transform().position().y < 1.0f && !hasCreatedCube) {
        // Coming down: lay the plain road the runner lands on.
        hasCreatedCube = true;
        CubeController::Instance().InitCubeRoad();
    }
    if (player.IsGrounded()) {
        player.enableJump = true;
        player.ChangeState(PlayerActor::State::PlayerLanding);
    }
}

} // namespace Client::Game
