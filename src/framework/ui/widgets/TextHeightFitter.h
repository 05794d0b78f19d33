#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Client::Framework {

/// Grows a text's rect to the height its content needs at the rect's
/// width, after every frame's updates, so that panels laid out from text
/// heights see the laid-out size in the next frame.
class TextHeightFitter final : public Engine::Component {
public:
    /// Added to the content's height.
    float padding = 0.0f;

    /// Fits the rect now.
    void Fit();
    void LateUpdate() override { Fit(); }

private:
    Engine::Ref<Engine::Text> text;
};

} // namespace Client::Framework
