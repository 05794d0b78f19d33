#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"
#include "game/controllers/cube/IStageProgressGauge.h"

namespace Client::Game {

// The stage progress bar with the current and next stage at its two ends;
// the cube road drives it.
class StageProgressGauge final : public Framework::SystemBehaviour, public IStageProgressGauge {
public:
    // Seconds the labels take to appear or to vanish.
    static constexpr float LabelFadeDuration = 0.5f;

    StageProgressGauge() = default;
    StageProgressGauge(const StageProgressGauge&) = delete;
    StageProgressGauge& operator=(const StageProgressGauge&) = delete;
    ~StageProgressGauge() override = default;

    // A fill image: fill amount 0..1.
    Engine::Ref<Engine::Image> gauge;
    Engine::Ref<Engine::Text> startText;
    Engine::Ref<Engine::Text> GoalText;
    // The fill follows `SetProgress` only while set.
    bool movable = true;

    // Sets both labels and fades them in.
    void SetText(const std::string& start, const std::string& goal) override;
    void SetProgress(float percent) override;
    // Empties the bar over `duration` seconds and fades the labels out.
    void ResetProgress(float duration) override;
    void SetGaugeMovable(bool state) override;

private:
    void _FadeLabels(float alpha);
};

} // namespace Client::Game
