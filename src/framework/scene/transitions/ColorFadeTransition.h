#pragma once

#include <array>
#include <memory>

#include "engine/render/Texture.h"
#include "framework/scene/transitions/SceneTransition.h"

namespace Client::Framework {

/// Fades a plain colour (white by default) over the whole screen.
class ColorFadeTransition final : public SceneTransition {
public:
    /// The plain white texture stretched over the screen.
    std::shared_ptr<const Engine::Texture> colorTexture = Engine::Texture::White();
    /// Current cover opacity, 0..1.
    float fadeAlpha = 0.0f;
    /// Red, green, blue of the cover.
    std::array<float, 3> FadeColor{1.0f, 1.0f, 1.0f};
    /// Set after the first drawn frame; nothing reads it.
    bool once = false;

    void OnFadeIn() override;
    void OnFadeOut() override;
    void OnGUI() override;

private:
    float _Advance();
};

} // namespace Client::Framework
