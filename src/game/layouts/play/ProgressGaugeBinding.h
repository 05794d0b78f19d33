/*
 * Passes the road's progress calls on to the bar on screen, looking the bar up anew at each call
 * and dropping the call when the reference yields null.
 */
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/controllers/cube/IStageProgressGauge.h"
#include "game/ui/hud/StageProgressGauge.h"

namespace Client::Game {

/// Lets the cube road drive the play screen's progress bar.
class ProgressGaugeBinding final : public IStageProgressGauge {
public:
    explicit ProgressGaugeBinding(StageProgressGauge* gauge) : bar(gauge) {}

    void SetText(const std::string& start, const std::string& goal) override
    {
        if (StageProgressGauge* g = bar.Get()) {
            g->SetText(start, goal);
        }
    }
    void SetProgress(float percent) override
    {
        if (StageProgressGauge* g = bar.Get()) {
            g->SetProgress(percent);
        }
    }
    void ResetProgress(float duration) override
    {
        if (StageProgressGauge* g = bar.Get()) {
            g->ResetProgress(duration);
        }
    }
    void SetGaugeMovable(bool state) override
    {
        if (StageProgressGauge* g = bar.Get()) {
            g->SetGaugeMovable(state);
        }
    }

private:
    // Resolved before each use instead of being kept as a raw pointer, so the road can call at any
    // time without checking for the bar itself.
    Engine::Ref<StageProgressGauge> bar;
};

} // namespace Client::Game
