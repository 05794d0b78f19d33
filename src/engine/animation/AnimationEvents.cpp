/*
 * Picks the clip events inside a time span and passes each one, in time order, to the receivers on
 * the object.
 */
#include "engine/animation/AnimationEvents.h"

#include <vector>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"

namespace Engine {

bool AnimationEvents::Fire(GameObject& target, const AnimationClip& clip, float from, float to, bool inclusiveFrom)
{
    for (const AnimationClip::Event& event : clip.events()) {
        // Shifting both ends by the tolerance keeps neighbouring spans from sharing an event: one
        // at 0.5 fires in (0, 0.5] and is left out of (0.5, 1].
        const bool after = inclusiveFrom ? event.time >= from - Tolerance : event.time > from + Tolerance;
        if (!after || event.time > to + Tolerance) {
            continue;
        }
        // By handle: a receiver may destroy or switch off its neighbours.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : target.allComponents()) {
            if (dynamic_cast<IAnimationEventReceiver*>(component.get())) {
                receivers.emplace_back(component.get());
            }
        }
        for (auto& ref : receivers) {
            if (Component* c = ref.Get(); c && c->enabled) {
                dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(event.function, event.stringParameter);
            }
        }
        // Tested after the whole receiver list, so the event that switched the object off still
        // reaches the other enabled receivers.
        if (!target.activeInHierarchy()) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
