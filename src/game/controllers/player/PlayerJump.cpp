/*
 * Runs the first jump: up at a fixed speed, down under scaled gravity, then back to PlayerRun on
 * the ground or on to PlayerDoubleJump on a new touch in the air.
 */
#include "game/controllers/player/PlayerJump.h"

#include "engine/core/Time.h"
#include "framework/core/input/InputManager.h"
#include "game/controllers/player/PlayerActor.h"

namespace Client::Game {

void PlayerJump::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& player = static_cast<PlayerActor&>(actor);
    player.PlayAnimation("jump");
    player.timer = 0.0f;
    player.moveDirection.y = PlayerActor::JumpSpeed;
    // Uses up the touch that started this jump, so it cannot count as the second one.
    player.jumpTrigger = false;
}

void PlayerJump::OnUpdate(Framework::Base3DActor& actor)
{
    auto& player = static_cast<PlayerActor&>(actor);
    const float dt = Engine::Time::deltaTime();
    // With gravity 12 the pull is 1.7 * 12 = 20.4, so a speed of 9 is spent after about 0.44 s,
    // some 2 units up.
    player.moveDirection.y -= PlayerActor::JumpGravityScale * player.gravity * dt;
    player.Move();
    player.timer += dt;
    if (player.IsGrounded()) {
        player.ChangeState(PlayerActor::State::PlayerRun);
    } else if (player.timer > PlayerActor::DoubleJumpDelay && player.jumpTrigger
        && Framework::InputManager::Instance().touchCount() > 0) {
        player.ChangeState(PlayerActor::State::PlayerDoubleJump);
    }
}

} // namespace Client::Game
