/*
 * Answers what alpha and input rules hold for one object by walking from it up through its
 * parents. The three queries share that walk and differ only in what they gather; with no enabled
 * group they give 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Transform.h"

namespace Engine {

namespace {

// Calls `visit` for each enabled group from `object` up, stopping after a
// group that ignores its parents.
template <typename Visit> void ForEachGroup(const GameObject& object, Visit&& visit)
{
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group != nullptr && group->enabled) {
            visit(*group);
            // Tested after the visit, so the ignoring group itself still counts: 0.5 below a group
            // of 0.2 gives 0.5, not 0.1.
            if (group->ignoreParentGroups) {
                return;
            }
        }
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object)
{
    float alpha = 1.0f;
    ForEachGroup(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object)
{
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts; });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

} // namespace Engine
