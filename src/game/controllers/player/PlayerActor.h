#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"
#include "framework/core/util/EnumNames.h"
#include "framework/scene/Base3DActor.h"
#include "framework/ui/observers/AnimationObserver.h"

namespace Client::Game {

// The runner. It never moves forwards (the road comes to it): it only rises
// and falls under its own gravity through its capsule mover, jumps on a
// touch while grounded and jumps once more on a new touch in the air. Eight
// shared states drive it; every per-runner value lives here.
class PlayerActor final : public Framework::Base3DActor {
public:
    enum class State : std::int32_t {
        PlayerNone = 0,
        PlayerInit = 1,
        PlayerRun = 2,
        PlayerJump = 3,
        PlayerDoubleJump = 4,
        PlayerLanding = 5,
        PlayerFall = 6,
        PlayerClear = 7,
        PlayerLargeJump = 8,
    };
    enum class AnimationTrigger : std::int32_t {
        idle = 0,
        run = 1,
        jump = 2,
        dubbleJump = 3,
        landing = 4,
        fall = 5,
        clear = 6,
        largeJump = 7,
    };
    using Callback = Engine::Callback<void()>;

    // The gravity the play scene's runner is authored with (units per second
    // squared); with the jump speeds 9 and 4.5 it gives the reach the stage
    // maps are made for.
    static constexpr float AuthoredGravity = 12.0f;
    // The runner's capsule: feet at the object's position.
    static constexpr float CapsuleRadius = 0.4f;
    static constexpr float CapsuleHeight = 2.0f;
    static constexpr float SkinWidth = 0.02f;
    static constexpr float JumpSpeed = 9.0f;
    static constexpr float JumpGravityScale = 1.7f;
    static constexpr float LargeJumpSpeed = 4.5f;
    static constexpr float LargeJumpGravityScale = 0.45f;
    static constexpr float DoubleJumpDelay = 0.2f;
    // Fails when pushed back this far or fallen this low.
    static constexpr float PushedBackZ = -1.4f;
    static constexpr float FallenY = -5.0f;

    static constexpr auto StateNames = Framework::Core::EnumNames<State>::Of(CUBERUN_ENUM_NAME(State, PlayerNone),
        CUBERUN_ENUM_NAME(State, PlayerInit), CUBERUN_ENUM_NAME(State, PlayerRun), CUBERUN_ENUM_NAME(State, PlayerJump),
        CUBERUN_ENUM_NAME(State, PlayerDoubleJump), CUBERUN_ENUM_NAME(State, PlayerLanding),
        CUBERUN_ENUM_NAME(State, PlayerFall), CUBERUN_ENUM_NAME(State, PlayerClear),
        CUBERUN_ENUM_NAME(State, PlayerLargeJump));
    static std::string_view StateName(State state) { return StateNames.Name(state); }
    static constexpr auto AnimationNames = Framework::Core::EnumNames<AnimationTrigger>::Of(
        CUBERUN_ENUM_NAME(AnimationTrigger, idle), CUBERUN_ENUM_NAME(AnimationTrigger, run),
        CUBERUN_ENUM_NAME(AnimationTrigger, jump), CUBERUN_ENUM_NAME(AnimationTrigger, dubbleJump),
        CUBERUN_ENUM_NAME(AnimationTrigger, landing), CUBERUN_ENUM_NAME(AnimationTrigger, fall),
        CUBERUN_ENUM_NAME(AnimationTrigger, clear), CUBERUN_ENUM_NAME(AnimationTrigger, largeJump));
    static std::string_view AnimationName(AnimationTrigger trigger) { return AnimationNames.Name(trigger); }
    // Registers the eight runner states with the scene's state registry under
    // their names.
    static void RegisterStates();

    // Actor set-up without a parent, then `PlayerInit`.
    void Initialize() override;
    using Framework::Base3DActor::Initialize;
    void ChangeState(State next);
    // One runner frame: the state's step, the fall check, the touch cleared.
    void OnUpdate() override;
    bool CheckToFall() const;
    bool IsFailed() const { return currentState == State::PlayerFall; }
    void Jump() { jumpTrigger = true; }
    Engine::Vector3 GetPosition() const override { return transform().localPosition; }

    // Plays the named animation on the model; `onCompleted` runs when it ends:
    // at the model's own "AnimationEnd" clip event or after the clip's length
    // in `clipLengths`, whichever comes first, and only once.
    void PlayAnimation(const std::string& animationKey, Callback onCompleted = {});
    // The end of the current animation.
    void AnimationEnd();
    // The model's animation player: `animationObserver`, else the first one on
    // the model; null when the model has none.
    Framework::AnimationObserver* Animation();
    const std::string& currentAnimationKey() const { return animationKey; }

    // Moves the capsule by velocity × frame time.
    void Move();
    bool IsGrounded() const;
    // The capsule mover, found or made with the runner's capsule on first use.
    Engine::CharacterController& Controller();
    // The visual model: `charaObject`, else the first child (made empty when
    // there is none).
    Engine::Transform& CharaNode();

    // The engine's per-frame hook: the clock of the playing animation.
    void Update() override;

    Engine::CharacterController* charactorController = nullptr;
    Engine::Ref<Engine::GameObject> charaObject;
    Framework::AnimationObserver* animationObserver = nullptr;
    float gravity = 0.001f;
    State beforeState = State::PlayerNone;
    State currentState = State::PlayerNone;
    State requestState = State::PlayerNone;
    Engine::Vector3 moveDirection{0.0f};
    float timer = 0.0f;
    bool jumpTrigger = false;
    bool enableJump = false;

    // Seconds each animation plays before it ends, whatever the art: the
    // landing's length decides when the runner may jump again, so the game
    // does not hang on how a clip was authored. Looping animations ("idle",
    // "run") are absent and never end.
    std::map<std::string, float> clipLengths{
        {"jump", 0.5f},
        {"dubbleJump", 0.5f},
        {"landing", 0.25f},
        {"fall", 1.0f},
        {"clear", 1.0f},
        {"largeJump", 1.0f},
    };
    // Off: only the model's clip events end animations.
    bool clipClock = true;

private:
    std::string animationKey;
    Callback onAnimationCompleted;
    bool lookedUpAnimation = false;
    float animationTime = 0.0f;
};

} // namespace Client::Game
