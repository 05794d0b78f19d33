#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// Steps every tween of the world once per frame.
///
/// The manager is a component of a persistent object of the current world,
/// made on first use, so a fresh world has no tweens. A tween made during a
/// frame first moves in the next frame, whatever the order of the
/// components, so a frame-stepped run replays exactly.
class TweenManager final : public Component {
public:
    TweenManager() = default;
    ~TweenManager() override = default;

    /// The current world's manager, created on first use.
    static TweenManager& Instance();
    /// Whether the current world has a manager, without creating one.
    static bool HasInstance();

    /// Takes ownership of a new tween and returns it.
    template <typename T> T& Add(std::shared_ptr<T> tween)
    {
        T& ref = *tween;
        _Add(std::move(tween));
        return ref;
    }

    void Update() override;
    /// Moves every playing tween by the frame time (scaled or unscaled, as
    /// each tween asks) and removes the finished ones.
    void Step(float deltaTime, float unscaledDeltaTime);

    void PauseAll();
    void PlayAll();
    /// Every tween back to its start and playing again; with
    /// `includeDelay` the delays are waited again.
    void RestartAll(bool includeDelay = true);
    /// Kills every tween, after completing it when asked.
    void KillAll(bool complete = false);
    /// Kills the tweens linked to `owner`; returns how many.
    int Kill(const Object& owner, bool complete = false);
    /// Live tweens outside sequences.
    int ActiveCount() const;
    /// Live tweens outside sequences that are playing.
    int PlayingCount() const;

    /// A seed for a shake's random path (the manager's own generator, so
    /// runs of a fresh world repeat).
    std::uint32_t NextSeed() { return random(); }

private:
    void _Add(std::shared_ptr<Tween> tween);
    void _Prune();

    std::vector<std::shared_ptr<Tween>> tweens;
    std::mt19937 random{12345u};
    bool stepping = false;
};

} // namespace Engine
