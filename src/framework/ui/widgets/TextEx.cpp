/*
 * Breaks a label's text into lines and writes the result to its text component. SetText stores the
 * string, GetText chooses between it and the localized one, and UpdateText passes the choice to
 * _Break. There the string is split into units, each is measured on the component, and a line feed
 * is inserted where the next unit would not fit.
 */
#include "framework/ui/widgets/TextEx.h"

#include <regex>

#include "engine/core/GameObject.h"
#include "engine/ui/Utf8.h"

namespace Client::Framework {

namespace {

// Built on first use and kept, since compiling a regex for each measurement would be slow.
const std::regex& _RichTextTags()
{
    static const std::regex tags{std::string(TextEx::RITCH_TEXT_REPLACE)};
    return tags;
}

} // namespace

bool TextEx::IsIn(std::u32string_view set, char32_t c)
{
    // SplitUnits passes 0 for a missing neighbour at either end of the text, which belongs to no
    // set.
    return c != 0 && set.find(c) != std::u32string_view::npos;
}

Engine::Text* TextEx::textComponent()
{
    if (!_textComponent) {
        _textComponent = cachedGameObject().GetComponent<Engine::Text>();
    }
    return _textComponent.Get();
}

void TextEx::SetText(const std::string& value)
{
    // Kept even while a localization key hides it, so GetText can return to it.
    _text = value;
    UpdateText(GetText());
}

std::string TextEx::GetText()
{
    if (overrideLocalizeKey && !localizeKey().empty()) {
        return LocalizeObserver::GetText();
    }
    return _text;
}

void TextEx::UpdateText(const std::string& str)
{
    initialized = true;
    Engine::Text* target = textComponent();
    if (!target) {
        return;
    }
    // Keeps the component from adding wraps of its own to the breaks written here.
    target->horizontalOverflow = Engine::Text::HorizontalWrap::Overflow;
    if (str.empty()) {
        target->text.clear();
        return;
    }
    target->text = _Break(*target, str);
}

float TextEx::textWidth()
{
    if (!_rectTransform) {
        _rectTransform = cachedGameObject().GetComponent<Engine::RectTransform>();
    }
    return _rectTransform ? _rectTransform->rect().width : 0.0f;
}

void TextEx::SetTextWidth(float width)
{
    // Called only to fill _rectTransform; the width is not used.
    textWidth();
    if (Engine::RectTransform* rect = _rectTransform.Get()) {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    }
}

int TextEx::fontSize()
{
    Engine::Text* target = textComponent();
    return target ? target->fontSize : 0;
}

void TextEx::SetFontSize(int size)
{
    if (Engine::Text* target = textComponent()) {
        target->fontSize = size;
    }
}

Engine::Color TextEx::color()
{
    Engine::Text* target = textComponent();
    return target ? target->color : Engine::Color::White();
}

void TextEx::SetColor(Engine::Color value)
{
    if (Engine::Text* target = textComponent()) {
        target->color = value;
    }
}

// Collects characters until a break is allowed after the current one. "あい、う" gives "あ", "い、" and
// "う", because "、" may not begin a line. "ab cd" gives "ab" and " cd": the space is held back by
// the Latin letter after it.
std::vector<std::u32string> TextEx::SplitUnits(std::u32string_view text)
{
    std::vector<std::u32string> units;
    std::u32string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t a = text[i];
        if (a == U'\n') {
            // A line feed stands alone, so that the line after it is measured
            // from nothing.
            if (!current.empty()) {
                units.push_back(current);
                current.clear();
            }
            units.emplace_back(1, a);
            continue;
        }
        const char32_t c = i > 0 ? text[i - 1] : 0;
        const char32_t b = i + 1 < text.size() ? text[i + 1] : 0;
        current += a;
        const bool afterOpening = !IsIn(HYP_LATIN, a) && IsIn(HYP_BACK, c);
        const bool breakAllowed = !IsIn(HYP_LATIN, b) && !IsIn(HYP_FRONT, b) && !IsIn(HYP_BACK, a);
        if (afterOpening || breakAllowed || i + 1 == text.size() || b == U'\n') {
            units.push_back(current);
            current.clear();
        }
    }
    return units;
}

// Uses the component as a scratch pad and overwrites its text, so the caller must assign the final
// string afterwards, as UpdateText does.
float TextEx::_Measure(Engine::Text& target, const std::string& str)
{
    target.text = target.supportRichText ? std::regex_replace(str, _RichTextTags(), "") : str;
    return target.preferredWidth();
}

std::string TextEx::_Break(Engine::Text& target, const std::string& str)
{
    const float available = textWidth();
    // The width of a space, measured between two letters.
    const float blank = _Measure(target, "m m") - _Measure(target, "mm");
    std::string result;
    float width = 0.0f;
    for (const std::u32string& unit : SplitUnits(Engine::Utf8::Decode(str))) {
        const std::string piece = Engine::Utf8::Encode(unit);
        if (unit == U"\n") {
            width = 0.0f;
            result += piece;
            continue;
        }
        float unitWidth = _Measure(target, piece);
        if (unit == U" ") {
            unitWidth += blank;
        }
        const bool lineEmpty = width <= 0.0f;
        width += unitWidth;
        // A unit wider than the whole line overflows where it is rather than
        // leaving an empty line above it.
        if (width > available && !lineEmpty) {
            result += '\n';
            // The unit opens the new line: with 100 available, a unit of 50 after one of 60 makes
            // 110, so a feed is added and the width restarts at 50.
            width = unitWidth;
        }
        result += piece;
    }
    return result;
}

} // namespace Client::Framework
