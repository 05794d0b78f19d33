/*
 * Starts a fade by rewinding its clock, so a non-zero length reads as fading until a subclass
 * advances CurrentTime.
 */
#include "framework/scene/transitions/SceneTransition.h"

namespace Client::Framework {

void SceneTransition::StartFadeIn(float time)
{
    if (time >= 0.0f) {
        TargetTime = time;
    }
    CurrentTime = 0.0f;
}

void SceneTransition::StartFadeOut(float time)
{
    if (time >= 0.0f) {
        TargetTime = time;
    }
    CurrentTime = 0.0f;
}

} // namespace Client::Framework
