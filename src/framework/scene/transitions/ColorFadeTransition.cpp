/*
 * Animates a full-screen colour by turning elapsed time into an opacity, which OnGUI then draws.
 */
#include "framework/scene/transitions/ColorFadeTransition.h"

#include <algorithm>

#include "engine/app/Gui.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace Client::Framework {

float ColorFadeTransition::_Advance()
{
    // The clamp lands CurrentTime exactly on TargetTime, which IsFading compares for equality. A
    // 0.25 s fade at 0.1 s a frame reads 0.1, 0.2, 0.25.
    CurrentTime = std::min(CurrentTime + Engine::Time::deltaTime(), TargetTime);
    // A zero-length fade counts as done, so it reaches its end in one frame.
    return TargetTime == 0.0f ? 1.0f : CurrentTime / TargetTime;
}

void ColorFadeTransition::OnFadeOut()
{
    const float t = _Advance();
    fadeAlpha = 0.0f + (1.0f - 0.0f) * t;
}

void ColorFadeTransition::OnFadeIn()
{
    const float t = _Advance();
    // Falls from 1 to 0: t = 0.4 gives 0.6.
    fadeAlpha = 1.0f + (0.0f - 1.0f) * t;
}

void ColorFadeTransition::OnGUI()
{
    const Engine::RectF screen{
        0.0f, 0.0f, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    Engine::Gui::DrawTexture(screen, *colorTexture, Engine::Color{FadeColor[0], FadeColor[1], FadeColor[2], fadeAlpha});
    once = true;
}

} // namespace Client::Framework
