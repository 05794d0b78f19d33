#pragma once

#include <string>

namespace Client::Game {

// What the cube road drives on the run's progress bar: the two stage labels,
// the fill, and whether the fill follows the road. The bar of the play
// screen implements it; the road holds it by reference and works without one.
class IStageProgressGauge {
public:
    IStageProgressGauge() = default;
    virtual ~IStageProgressGauge() = default;
    IStageProgressGauge(const IStageProgressGauge&) = delete;
    IStageProgressGauge& operator=(const IStageProgressGauge&) = delete;

    virtual void SetText(const std::string& start, const std::string& goal) = 0;
    // `percent` is a fraction 0..1; ignored while the bar is not movable.
    virtual void SetProgress(float percent) = 0;
    virtual void ResetProgress(float duration) = 0;
    virtual void SetGaugeMovable(bool state) = 0;
};

} // namespace Client::Game
