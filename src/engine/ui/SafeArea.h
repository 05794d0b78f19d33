#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Keeps the rect of its object inside the screen's safe area (clear of
/// notches and bars): its anchors become the safe area's fractions of the
/// screen and its offsets zero, re-applied at every layout, so a changed
/// safe area is followed at once. Meant for a full-screen panel directly
/// under a canvas root.
class SafeArea final : public Component {
public:
    /// Switch off to let the rect keep its own anchors.
    bool follow = true;

    void Awake() override;
    /// Applies the current safe area to the rect now.
    void Apply();
};

} // namespace Engine
