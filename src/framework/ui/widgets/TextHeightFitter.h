#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Client::Framework {

/// Grows a text's rect to the height its content needs at the rect's
/// width, in every frame's update and again after the updates, so that a
/// panel laid out from text heights one frame after the texts were written
/// sees their laid-out size, even when the text was just switched on.
class TextHeightFitter final : public Engine::Component {
public:
    /// Added to the content's height.
    float padding = 0.0f;

    /// Fits the rect now.
    void Fit();
    void Update() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    Engine::Ref<Engine::Text> text;
};

} // namespace Client::Framework
