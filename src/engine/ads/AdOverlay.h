#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Draws the simulated network's banner and full-screen ads on top of the
/// game's interface (in the post-render pass, after every `OnGUI`).
class AdOverlay final : public Component {
public:
    void OnPostRender() override;
};

} // namespace Engine
