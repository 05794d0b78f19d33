/*
 * Runs the runner's frame: the current state takes its step, then a runner pushed back or fallen
 * too low is sent to PlayerFall. ChangeState keeps the state fields and passes the state's name to
 * the shared FSM manager, so RegisterStates belongs before Initialize, which asks for PlayerInit
 * by name. Touches reach the states through jumpTrigger, and an animation's end comes either from
 * the model or from the clock in Update, both through AnimationEnd.
 */
#include "game/controllers/player/PlayerActor.h"

#include <memory>
#include <utility>

#include "engine/core/Time.h"
#include "framework/scene/FSMManager.h"
#include "game/controllers/player/PlayerClear.h"
#include "game/controllers/player/PlayerDoubleJump.h"
#include "game/controllers/player/PlayerFall.h"
#include "game/controllers/player/PlayerInit.h"
#include "game/controllers/player/PlayerJump.h"
#include "game/controllers/player/PlayerLanding.h"
#include "game/controllers/player/PlayerLargeJump.h"
#include "game/controllers/player/PlayerRun.h"

namespace Client::Game {

// PlayerNone gets no state object; it is the empty value of the state fields.
void PlayerActor::RegisterStates()
{
    auto& fsm = Framework::FSMManager::Instance();
    fsm.AddState(std::string(StateName(State::PlayerInit)), std::make_unique<PlayerInit>());
    fsm.AddState(std::string(StateName(State::PlayerJump)), std::make_unique<PlayerJump>());
    fsm.AddState(std::string(StateName(State::PlayerRun)), std::make_unique<PlayerRun>());
    fsm.AddState(std::string(StateName(State::PlayerDoubleJump)), std::make_unique<PlayerDoubleJump>());
    fsm.AddState(std::string(StateName(State::PlayerLanding)), std::make_unique<PlayerLanding>());
    fsm.AddState(std::string(StateName(State::PlayerFall)), std::make_unique<PlayerFall>());
    fsm.AddState(std::string(StateName(State::PlayerClear)), std::make_unique<PlayerClear>());
    fsm.AddState(std::string(StateName(State::PlayerLargeJump)), std::make_unique<PlayerLargeJump>());
}

void PlayerActor::Initialize()
{
    Framework::Base3DActor::Initialize(nullptr);
    ChangeState(State::PlayerInit);
}

void PlayerActor::ChangeState(State next)
{
    // The fields are set before the manager is called because an OnStart may change state itself,
    // as PlayerInit does; set afterwards, they could overwrite the newer state.
    beforeState = currentState;
    currentState = next;
    // Entering the requested state fulfils the request; a request for a different state stays
    // pending.
    if (requestState == next) {
        requestState = State::PlayerNone;
    }
    Framework::FSMManager::Instance().ChangeState(*this, std::string(StateName(next)));
}

void PlayerActor::OnUpdate()
{
    Framework::Base3DActor::OnUpdate();
    // Checked after the state's step, so it sees this frame's move and PlayerFall wins over a
    // change the state has just made.
    if (CheckToFall()) {
        ChangeState(State::PlayerFall);
    }
    // A touch lasts one frame: one made 0.1 s into a jump is gone before the double jump opens at
    // 0.2 s.
    jumpTrigger = false;
}

bool PlayerActor::CheckToFall() const
{
    // A fallen runner stays beyond the limits, so without this PlayerFall would restart its
    // animation and tweens every frame.
    if (currentState == State::PlayerFall) {
        return false;
    }
    const Engine::Vector3 position = transform().position();
    // Either limit is enough, and reaching it counts: z = -1.4 fails at any height, while z =
    // -1.39 with y = -4.9 does not.
    return position.z <= PushedBackZ || position.y <= FallenY;
}

Engine::CharacterController& PlayerActor::Controller()
{
    if (!charactorController) {
        // A capsule already on the object keeps its own measures; the ones below go only to a
        // capsule made here.
        charactorController = gameObject().GetComponent<Engine::CharacterController>();
    }
    if (!charactorController) {
        charactorController = &gameObject().AddComponent<Engine::CharacterController>();
        charactorController->radius = CapsuleRadius;
        charactorController->height = CapsuleHeight;
        charactorController->skinWidth = SkinWidth;
        // The runner must never climb onto a cube.
        charactorController->stepOffset = 0.0f;
        // Half the capsule's height, which puts its bottom at the object's position: 1.0 - 2.0 / 2
        // = 0.
        charactorController->center = Engine::Vector3(0.0f, 1.0f, 0.0f);
    }
    return *charactorController;
}

Engine::Transform& PlayerActor::CharaNode()
{
    // The choice is stored in charaObject, so the children are looked at only while that is unset.
    if (!charaObject) {
        charaObject = cachedTransform().childCount() > 0 ? &cachedTransform().GetChild(0)->gameObject()
                                                         : &Engine::GameObject::Create("Chara", &cachedTransform());
    }
    return charaObject->transform();
}

void PlayerActor::Move()
{
    Controller().Move(moveDirection * Engine::Time::deltaTime());
}

bool PlayerActor::IsGrounded() const
{
    // False while there is no mover yet; unlike Controller(), this does not make one.
    return charactorController && charactorController->isGrounded();
}

Framework::AnimationObserver* PlayerActor::Animation()
{
    // A search that found nothing is remembered too, so a model without an observer is not
    // searched again on each call. An observer added later has to be set in animationObserver.
    if (!animationObserver && !lookedUpAnimation) {
        lookedUpAnimation = true;
        animationObserver = CharaNode().gameObject().GetComponentInChildren<Framework::AnimationObserver>(true);
    }
    return animationObserver;
}

void PlayerActor::PlayAnimation(const std::string& key, Callback onCompleted)
{
    // Key, callback and clock are set before the observer starts, so an end reported at once finds
    // them ready. Replacing the callback also drops the one of an animation cut short, which then
    // never runs.
    animationKey = key;
    onAnimationCompleted = std::move(onCompleted);
    animationTime = 0.0f;
    if (Framework::AnimationObserver* observer = Animation()) {
        // The observer keeps its callback set after an end; ours is taken
        // out when it runs, so a repeated or late end does nothing.
        observer->PlayTransition(key, {this, &PlayerActor::AnimationEnd});
    }
}

void PlayerActor::AnimationEnd()
{
    // Taken out first: the callback may play the next animation.
    Callback completed = std::exchange(onAnimationCompleted, Callback{});
    if (completed) {
        completed();
    }
}

void PlayerActor::Update()
{
    // The clock does not need an observer, so animations with a length end on time even on a model
    // that has none.
    if (!clipClock || animationKey.empty()) {
        return;
    }
    const auto clip = clipLengths.find(animationKey);
    if (clip == clipLengths.end()) {
        return;
    }
    const float before = animationTime;
    animationTime += Engine::Time::deltaTime();
    // Only the frame that crosses the length ends the clip. For "landing" at 0.25 s, the step from
    // 0.24 to 0.26 does so and the step from 0.26 to 0.28 does not. A length of 0 is never
    // crossed.
    if (before < clip->second && animationTime >= clip->second) {
        AnimationEnd();
    }
}

} // namespace Client::Game
