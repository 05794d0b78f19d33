#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/LocalizeObserver.h"

namespace Client::Framework {

/// A label that breaks its lines itself, by Japanese rules: closing marks and
/// small kana never begin a line, opening brackets never end one, and runs of
/// Latin letters and digits stay whole.
///
/// The text component is set to overflow horizontally; the breaks are
/// written into the text as line feeds, measured with the component itself.
class TextEx : public Localizations::LocalizeObserver {
public:
    /// Characters that may not begin a line.
    static constexpr std::u32string_view HYP_FRONT
        = U",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉっゃゅょゎ‐゠–〜ー?!！？‼⁇⁈⁉・:;。.";
    /// Characters that may not end a line.
    static constexpr std::u32string_view HYP_BACK = U"(（[｛〔〈《「『【〘〖〝‘“｟«";
    /// Characters treated as parts of Latin words.
    static constexpr std::u32string_view HYP_LATIN
        = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<>=/().,";
    /// Rich-text tags removed before measuring.
    static constexpr std::string_view RITCH_TEXT_REPLACE
        = "(\\<color=.*\\>|</color>|\\<size=.n\\>|</size>|<b>|</b>|<i>|</i>)";

    TextEx() = default;
    ~TextEx() override = default;

    /// When true and a localization key is set, the key's text is shown
    /// instead of the one set by code.
    bool overrideLocalizeKey = true;

    const std::string& text() const { return _text; }
    /// Stores the text and shows `UpdateText(GetText())`.
    void SetText(const std::string& value);

    std::string GetText() override;
    /// Writes the line-broken form of `str` into the text component.
    void UpdateText(const std::string& str) override;

    /// The width of the element's rectangle; setting it resizes the rect
    /// horizontally, keeping its anchors.
    float textWidth();
    void SetTextWidth(float width);
    int fontSize();
    void SetFontSize(int size);
    Engine::Color color();
    void SetColor(Engine::Color value);

    /// The text component of the object, looked up once; null without one.
    Engine::Text* textComponent();

    /// Splits `text` into the units lines may break between (the rules
    /// above); a line feed is always a unit of its own.
    static std::vector<std::u32string> SplitUnits(std::u32string_view text);
    /// Whether `c` is one of `set`.
    static bool IsIn(std::u32string_view set, char32_t c);

private:
    /// The breaks for `str` at the rect's width, measured on `target`.
    std::string _Break(Engine::Text& target, const std::string& str);
    float _Measure(Engine::Text& target, const std::string& str);

    std::string _text;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Text> _textComponent;
};

} // namespace Client::Framework
