#include "game/ui/panels/CounterGaugeContainer.h"

#include <string>

#include "framework/core/math/AMath.h"

namespace Client::Game {

void CounterGaugeContainer::SetTotalCount(int count)
{
    totalCount = count;
}

float CounterGaugeContainer::Width(int count) const
{
    // An empty total would divide by zero into a bar of no number.
    if (totalCount <= 0) {
        return 0.0f;
    }
    return Framework::AMath::Liner(static_cast<float>(count), 0.0f, static_cast<float>(totalCount), 0.0f, BarWidth);
}

void CounterGaugeContainer::SetClearCount(int count)
{
    const float x = count == 0 ? 0.0f : Width(count) - BarWidth / 2.0f;
    if (Engine::RectTransform* marker = clearMarker.Get()) {
        marker->anchoredPosition = {x, MarkerY};
    }
    // On the left half the label sits above the bar, on the right half below
    // it, so it never covers the count label at the same end.
    if (Engine::RectTransform* label = clearLabel.Get()) {
        label->anchoredPosition = {x, MarkerY + (x <= 0.0f ? LabelOffset : -LabelOffset)};
    }
}

void CounterGaugeContainer::SetBlack(int count)
{
    _SetBar(blackBar.Get(), Width(count));
    if (Engine::Text* label = blackText.Get()) {
        label->text = std::to_string(count);
    }
}

void CounterGaugeContainer::SetWhite(int count)
{
    _SetBar(whiteBar.Get(), Width(count));
    if (Engine::Text* label = whiteText.Get()) {
        label->text = count == 0 ? std::string() : std::to_string(count);
    }
}

void CounterGaugeContainer::SetRev(bool reversed)
{
    rev = reversed;
    _ApplyLook();
}

void CounterGaugeContainer::_SetBar(Engine::Image* bar, float width)
{
    if (bar) {
        bar->rectTransform().sizeDelta = {width, BarHeight};
    }
}

void CounterGaugeContainer::_ApplyLook()
{
    if (Engine::Image* bar = blackBar.Get()) {
        bar->sprite = rev ? whiteSprite : blackSprite;
    }
    if (Engine::Image* bar = whiteBar.Get()) {
        bar->sprite = rev ? blackSprite : whiteSprite;
    }
    if (Engine::Text* label = blackText.Get()) {
        label->color = rev ? whiteTextColor : blackTextColor;
    }
    if (Engine::Text* label = whiteText.Get()) {
        label->color = rev ? blackTextColor : whiteTextColor;
    }
}

} // namespace Client::Game
