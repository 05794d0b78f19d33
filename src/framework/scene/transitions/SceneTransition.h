#pragma once

#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// A full-screen cover that fades out the old scene and in the new one.
class SceneTransition : public SystemBehaviour {
public:
    /// Length of the running fade, in seconds.
    float TargetTime = 0.0f;
    /// Time elapsed in it; the fade runs while it differs from `TargetTime`.
    float CurrentTime = 0.0f;

    /// A negative time keeps the previous length.
    virtual void StartFadeIn(float time);
    virtual void StartFadeOut(float time);
    /// One frame of the fade.
    virtual void OnFadeIn() { }
    virtual void OnFadeOut() { }

    bool IsFading() const { return TargetTime != CurrentTime; }
};

} // namespace Client::Framework
