#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// A horizontal bar comparing a black and a white count against a total, with
// a marker at the count needed to clear.
class CounterGaugeContainer final : public Framework::SystemBehaviour {
public:
    static constexpr float BarWidth = 550.0f;
    static constexpr float BarHeight = 25.0f;
    static constexpr float MarkerY = 12.5f;
    static constexpr float LabelOffset = 28.0f;

    CounterGaugeContainer() = default;
    CounterGaugeContainer(const CounterGaugeContainer&) = delete;
    CounterGaugeContainer& operator=(const CounterGaugeContainer&) = delete;
    ~CounterGaugeContainer() override = default;

    Engine::Ref<Engine::Image> blackBar;
    Engine::Ref<Engine::Image> whiteBar;
    Engine::Ref<Engine::Text> blackText;
    Engine::Ref<Engine::Text> whiteText;
    Engine::Ref<Engine::RectTransform> clearMarker;
    Engine::Ref<Engine::RectTransform> clearLabel;
    std::shared_ptr<const Engine::Sprite> blackSprite;
    std::shared_ptr<const Engine::Sprite> whiteSprite;
    Engine::Color blackTextColor = Engine::Color::White();
    Engine::Color whiteTextColor = Engine::Color::Black();

    int totalCount = 0;
    bool rev = false;

    void SetTotalCount(int count);
    void SetClearCount(int count);
    void SetBlack(int count);
    void SetWhite(int count);
    // Swaps the two bars' sprites and text colours.
    void SetRev(bool reversed);

    // The bar length of `count` out of the total.
    float Width(int count) const;

private:
    static void _SetBar(Engine::Image* bar, float width);
    void _ApplyLook();
};

} // namespace Client::Game
