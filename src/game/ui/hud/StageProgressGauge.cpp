/*
 * Drives the stage bar and its two end labels. Direct updates and tweens write the same fill and
 * label opacity, so a running tween is killed before a new value or tween takes over.
 */
#include "game/ui/hud/StageProgressGauge.h"

#include "engine/tween/Tweens.h"

namespace Client::Game {

void StageProgressGauge::SetText(const std::string& start, const std::string& goal)
{
    if (Engine::Text* label = startText.Get()) {
        label->text = start;
    }
    if (Engine::Text* label = GoalText.Get()) {
        label->text = goal;
    }
    _FadeLabels(1.0f);
}

void StageProgressGauge::SetProgress(float percent)
{
    // Values arriving while the gauge is locked are dropped, not stored; ResetProgress() ignores
    // this lock.
    if (!movable) {
        return;
    }
    if (Engine::Image* fill = gauge.Get()) {
        // A reset still emptying the bar would overwrite the new value in
        // its next step.
        Engine::Tweens::Kill(*fill);
        fill->fillAmount = percent;
    }
}

void StageProgressGauge::ResetProgress(float duration)
{
    if (Engine::Image* fill = gauge.Get()) {
        Engine::Tweens::Kill(*fill);
        // The tween reads and writes through this reference, tested at each step in case the image
        // has gone.
        Engine::Ref<Engine::Image> target(fill);
        Engine::Tweener& tween = Engine::Tweens::To<float>([target] { return target ? target->fillAmount : 0.0f; },
            [target](float value) {
                if (target) {
                    target->fillAmount = value;
                }
            },
            0.0f, duration);
        tween.SetLink(*fill);
    }
    _FadeLabels(0.0f);
}

void StageProgressGauge::SetGaugeMovable(bool state)
{
    movable = state;
}

void StageProgressGauge::_FadeLabels(float alpha)
{
    for (Engine::Text* label : {startText.Get(), GoalText.Get()}) {
        if (label) {
            // Without this, SetText() soon after ResetProgress() would leave two fades pulling the
            // label towards 0 and 1.
            Engine::Tweens::Kill(*label);
            Engine::Tweens::Fade(*label, alpha, LabelFadeDuration);
        }
    }
}

} // namespace Client::Game
