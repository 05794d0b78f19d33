/*
 * Fills a list cell and colours it by purchase state. Set() stores the id and the base tint,
 * SetState() derives the shown colours from that tint, and OnClick() hands the stored id to the
 * listener. Set() writes the picture at full tint whatever the state, so SetState() has to follow
 * it for a dimmed cell to look dimmed. Parts that a layout lacks are skipped.
 */
#include "game/ui/collection/CubicItemButton.h"

#include <cctype>
#include <utility>

#include "engine/core/Log.h"

namespace Client::Game {

namespace {

Engine::Color Grey(float level)
{
    return {level, level, level, 1.0f};
}

Engine::Color Multiply(const Engine::Color& colour, float level)
{
    return {colour.r * level, colour.g * level, colour.b * level, colour.a};
}

// Gives 0 to 15, or -1 for a character that is no hex digit: 'F' is lowered to 'f', then 5 + 10 =
// 15. The cast to unsigned char is needed because std::tolower is undefined for negative char
// values.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

} // namespace

Engine::Color CubicItemButton::ParseColor(const std::string& text)
{
    std::string digits = text;
    if (!digits.empty() && digits.front() == '#') {
        digits.erase(0, 1);
    } else if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.erase(0, 2);
    }
    float channels[3] = {1.0f, 1.0f, 1.0f};
    // The length test comes first because the loop indexes up to digits[5]. The first bad pair
    // ends the loop and the whole text falls back to white. "#FF8000" gives 255/255 = 1, 128/255 =
    // about 0.5, and 0.
    bool valid = digits.size() >= 6;
    for (int i = 0; valid && i < 3; ++i) {
        const int high = HexDigit(digits[static_cast<std::size_t>(i * 2)]);
        const int low = HexDigit(digits[static_cast<std::size_t>(i * 2 + 1)]);
        valid = high >= 0 && low >= 0;
        if (valid) {
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
    }
    if (!valid) {
        // A design must still show; white leaves its picture as painted.
        Engine::Log::Warning("CubicItemButton: colour [" + text + "] is not an HTML colour; white is used");
        return Engine::Color::White();
    }
    return {channels[0], channels[1], channels[2], 1.0f};
}

void CubicItemButton::Set(int itemId, std::shared_ptr<const Engine::Sprite> itemSprite, const std::string& name,
    int cost, const Engine::Color& color)
{
    id = itemId;
    baseColor = color;
    if (itemImage) {
        itemImage->sprite = std::move(itemSprite);
        itemImage->color = color;
    }
    if (itemNameText) {
        itemNameText->text = name;
    }
    if (costText) {
        costText->text = std::to_string(cost);
    }
}

void CubicItemButton::SetState(State value)
{
    currentState = value;
    Engine::Image* background = _Background();
    const bool lit = value != State::UnBuy;
    if (background) {
        background->color = Grey(lit ? LitGrey : DimGrey);
    }
    if (itemImage) {
        // Dimming starts from baseColor, not from the colour now on the image, so repeated calls
        // do not darken it further; a channel of 0.8 becomes about 0.4.
        itemImage->color = lit ? baseColor : Multiply(baseColor, DimGrey);
    }
    const Engine::Color textColor = lit ? Engine::Color::Black() : Grey(DimTextGrey);
    if (itemNameText) {
        itemNameText->color = textColor;
    }
    if (costText) {
        costText->color = textColor;
    }
    if (costImage) {
        costImage->color = textColor;
        // An unlocked design has no price left to show; the layout hangs
        // the price text under this icon, so both go.
        costImage->gameObject().SetActive(value != State::Buied);
    }
}

void CubicItemButton::FrameActive(bool on)
{
    if (frame) {
        frame->SetActive(on);
    }
}

bool CubicItemButton::frameActive() const
{
    return frame && frame->activeSelf();
}

void CubicItemButton::OnClick()
{
    if (onSelected) {
        onSelected(id);
    }
}

Engine::Image* CubicItemButton::_Background()
{
    return cachedGameObject().GetComponent<Engine::Image>();
}

} // namespace Client::Game
