#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace Engine {

/// The animation state machine of an object: named states, each playing a
/// clip on the object and its children, switched by triggers.
///
/// The player runs after the updates (in `LateUpdate`), so whatever the
/// game sets during a frame shows in that frame: a state entered by `Play`
/// or by a trigger shows its first pose (and fires the events at its start)
/// in the same frame and advances from the next. Clip events reach the
/// `IAnimationEventReceiver` components of the object.
class Animator final : public Component {
public:
    struct StateInfo {
        std::string name;
        /// Time over length: up to 1 for a clip that does not loop, growing
        /// past 1 with every loop otherwise.
        float normalizedTime = 0.0f;
        float length = 0.0f;
        bool loop = false;
        bool IsName(std::string_view stateName) const { return name == stateName; }
    };

    Animator() = default;
    ~Animator() override = default;

    /// Adds (or replaces) a state playing `clip` at `stateSpeed`.
    Animator& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1.0f);
    /// The state entered when the object first runs.
    Animator& SetDefaultState(std::string name);
    /// From state `from` (empty: from any state) to `to` when `trigger` is set.
    Animator& AddTransition(std::string from, std::string trigger, std::string to);
    /// From state `from` to `to` once `from`'s clip has played to its end.
    Animator& AddExitTransition(std::string from, std::string to);

    /// Enters `stateName` at `normalizedTime` of its clip. Only layer 0
    /// exists (-1 means the same).
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    /// Sets a trigger; it stays set until a transition of the current state
    /// uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers.contains(name); }

    bool HasState(const std::string& name) const { return states.contains(name); }
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    /// Multiplies every state's speed.
    float speed = 1.0f;
    /// Plays on the unscaled frame time.
    bool ignoreTimeScale = false;

    void Start() override;
    void LateUpdate() override;

private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };

    void _Enter(const std::string& name, float normalizedTime);
    /// Shows the entered state's first pose and fires its start events;
    /// repeats while events or transitions enter further states.
    void _Settle();
    bool _TakeTrigger();
    void _Sample();
    float _Length() const;

    std::map<std::string, State> states;
    std::vector<Transition> transitions;
    std::map<std::string, std::string> exitTransitions;
    std::set<std::string> triggers;
    std::set<std::string> warnedPaths;
    std::string defaultState;

    std::string current;
    const State* currentState = nullptr;
    float time = 0.0f;
    int loopsDone = 0;
    bool entryPending = false;
    /// Counts state entries, so a pass notices that an event switched
    /// states under it.
    int serial = 0;
};

} // namespace Engine
