#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace Engine {
class Animator;
}

namespace Client::Game {

// The opening's three character animations, keyed on the blocky runner
// model placed as the child "PlayerModel" of the animated object:
// "wakeup" (lying on the road, sitting up, looking round), "turn" (looking
// back down the road) and "runaway" (turning round and running away).
// Only the model and its parts are keyed, so the object itself stays free
// for the scene's own moves.
class OpeningCharacterClips final {
public:
    static constexpr const char* Wakeup = "wakeup";
    static constexpr const char* Turn = "turn";
    static constexpr const char* Runaway = "runaway";
    // The state the character rests in before it wakes up.
    static constexpr const char* Asleep = "asleep";

    OpeningCharacterClips() = delete;

    static std::shared_ptr<const Engine::AnimationClip> WakeupClip();
    static std::shared_ptr<const Engine::AnimationClip> TurnClip();
    static std::shared_ptr<const Engine::AnimationClip> RunawayClip();
    static std::shared_ptr<const Engine::AnimationClip> AsleepClip();

    // Adds the four states to `animator`, resting in "asleep".
    static void AddTo(Engine::Animator& animator);
};

} // namespace Client::Game
