#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace Engine {

/// The simple clip player of an object: named clips played one at a time or
/// cross-faded into each other.
///
/// Like the `Animator` it runs in `LateUpdate`: a clip started during a
/// frame shows its first pose in that frame. A clip that does not loop stops
/// at its end and keeps its last pose. Clip events reach the
/// `IAnimationEventReceiver` components of the object.
class Animation final : public Component {
public:
    Animation() = default;
    ~Animation() override = default;

    /// Adds (or replaces) a clip under `name` (the clip's own name when
    /// empty).
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = "");
    bool HasClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(clips.size()); }

    /// Plays the default clip.
    bool Play();
    /// Plays `name` at full weight and stops every other clip; a clip that
    /// is already playing goes on from where it is. False (and a log line)
    /// for an unknown name.
    bool Play(const std::string& name);
    /// Fades `name` in and every other clip out over `fadeLength` seconds.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);

    /// Whether the clip is playing (a clip that does not loop stops at its
    /// end; a faded-out clip stops when its weight reaches zero).
    bool IsPlaying(const std::string& name) const;
    /// Whether any clip is playing.
    bool isPlaying() const;
    /// Seconds into the clip (0 for one that is not playing).
    float GetTime(const std::string& name) const;
    /// The clip's blend weight, 0..1.
    float GetWeight(const std::string& name) const;

    /// The clip `Play()` plays, and plays on start with `playAutomatically`.
    std::string clip;
    bool playAutomatically = true;
    bool ignoreTimeScale = false;

    void Start() override;
    void LateUpdate() override;

private:
    struct ClipState {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float time = 0.0f;
        float weight = 0.0f;
        float targetWeight = 0.0f;
        /// Weight change per second while fading.
        float fadeSpeed = 0.0f;
        bool playing = false;
        bool entryPending = false;
        /// A cross-fade begins with the frame after the call for every clip,
        /// the one fading in showing its first pose meanwhile.
        bool fadeHeld = false;
    };

    ClipState* _Find(const std::string& name);
    const ClipState* _Find(const std::string& name) const;
    void _Apply();

    std::vector<ClipState> clips;
};

} // namespace Engine
