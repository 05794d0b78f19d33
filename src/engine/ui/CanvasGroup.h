#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

/// Opacity and input switches for an element and everything below it.
///
/// Groups multiply down the hierarchy (alpha) and any group above can turn
/// hits or interaction off, unless a group says `ignoreParentGroups`.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    /// Buttons, input fields and scroll views below take no input when false.
    bool interactable = true;
    /// The elements below stop the pointer (and can be hit) only when true.
    bool blocksRaycasts = true;
    /// Groups above this one are not applied.
    bool ignoreParentGroups = false;

    /// The product of the enabled groups' alphas at and above `object`.
    static float EffectiveAlpha(const GameObject& object);
    /// No enabled group at or above `object` forbids hits.
    static bool AllowsRaycasts(const GameObject& object);
    /// No enabled group at or above `object` forbids interaction.
    static bool AllowsInteraction(const GameObject& object);
};

} // namespace Engine
