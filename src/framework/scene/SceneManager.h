/*
 * Declares the state machine that covers the screen, swaps scenes and uncovers again. FadeOut and
 * FadeIn start a phase, and Update carries it on until the transition has finished.
 */
#pragma once

#include <map>
#include <string>

#include "framework/core/GameSingleton.h"
#include "framework/scene/transitions/SceneTransition.h"

namespace Client::Framework {

/// Moves between scenes behind a full-screen fade.
///
///     Idle -> FadeOut (Load) -> Idle (scene loaded) -> FadeIn (new scene
///     ready) -> Idle
class SceneManager final : public GameSingleton<SceneManager> {
public:
    static constexpr const char* DefaultTransitionPath = "Client/Scripts/Framework/Scene/SceneTransitions/";
    static constexpr const char* DefaultTransitionName = "ColorFadeTransition";
    static constexpr float DefaultFadeTime = 0.25f;

    enum class Step : int { Idle = 0, Fading = 1, FadeOut = 2, FadeIn = 3 };

    // Not owned. Null when no cover is in use, and kept after a fade-out so that the screen stays
    // covered.
    SceneTransition* currentTransition = nullptr;
    // Kept from Load until a fade-in ends.
    std::string targetSceneName;
    // Filled by GetTransition; the keys are child object names.
    std::map<std::string, SceneTransition*> transitions;
    Step step = Step::Idle;
    // Changes together with step; Load reads it to see whether a fade-out is running.
    Step steped = Step::Idle;

    void Awake() override;
    void Initialize() override;
    void Update() override;

    void Load(const std::string& targetScene, float fade_time = DefaultFadeTime,
        const std::string& transitionName = DefaultTransitionName);
    void FadeOut(float fade_time = DefaultFadeTime, const std::string& transitionName = DefaultTransitionName);
    void FadeIn(float fade_time = DefaultFadeTime, const std::string& transitionName = DefaultTransitionName);
    SceneTransition* GetTransition(const std::string& transitionName);
    bool IsFading() const;

private:
    bool _Begin(const std::string& transitionName);
};

} // namespace Client::Framework
