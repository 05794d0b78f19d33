#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// Tweens and callbacks laid out on one timeline.
///
/// A tween placed in a sequence leaves the manager and is driven by the
/// sequence: it starts (and captures its start values) when the sequence's
/// time reaches it, so two moves appended one after the other chain
/// smoothly. A sequence can be built only before it first plays. Its ease
/// (linear unless set) bends the sequence's own time. A placed tween whose
/// object has died is skipped; the rest of the timeline plays on.
class Sequence final : public Tween {
public:
    Sequence();

    /// Places `tween` at the current end of the timeline.
    Sequence& Append(Tween& tween);
    /// Places `tween` at the start of the last placed tween.
    Sequence& Join(Tween& tween);
    /// Places `tween` at `seconds` on the timeline.
    Sequence& Insert(float seconds, Tween& tween);
    /// Extends the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    /// Calls `callback` when the timeline reaches its current end.
    Sequence& AppendCallback(Callback callback);
    /// Calls `callback` when the timeline reaches `seconds`.
    Sequence& InsertCallback(float seconds, Callback callback);

    /// Placed tweens and callbacks.
    int itemCount() const { return static_cast<int>(items.size()); }

protected:
    float _CycleDuration() const override { return total; }
    void _Render(int cycle, float t) override;
    void _Rewind() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;
        Callback callback;
    };

    bool _CanBuild(const char* what) const;
    bool _Adopt(Tween& tween);
    void _Place(float seconds, Tween& tween);
    /// Moves the timeline from `from` to `to`, driving every tween whose
    /// span it crosses; `inclusiveFrom` also takes what sits exactly at
    /// `from` (the start of a pass), and callbacks fire only when asked
    /// (not while rewinding).
    void _Advance(float from, float to, bool inclusiveFrom, bool fireCallbacks);

    std::vector<Item> items;
    float total = 0.0f;
    float lastStart = 0.0f;
    /// The cycle shown last, or -1 when at rest at the start.
    int renderedCycle = -1;
    float renderedTime = 0.0f;
};

} // namespace Engine
