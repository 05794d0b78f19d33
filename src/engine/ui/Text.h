#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILineBreaker.h"

namespace Engine {

class TextGenerator;

/// A label: UTF-8 text drawn with a glyph cache of its font at its size.
///
/// Lines break at line feeds and, with `Wrap`, where the line breaker
/// allows once a line grows wider than the rect. With `Truncate`, lines
/// after the first that do not fit the rect's height are left out (the
/// first always shows, so a tight label is never blank); with best fit the size
/// shrinks (down to `resizeTextMinSize`) until the text fits. Rich-text
/// tags (<color=#rrggbb[aa]>, </color>, <b>, <i>, <size=n> and their ends)
/// are read when `supportRichText`; colour is applied, the others are
/// dropped.
class Text final : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    Text(Text&&) = delete;
    Text& operator=(Text&&) = delete;
    ~Text() override;

    std::string text;
    /// Null: the default font (`DefaultFont()`).
    std::shared_ptr<Font> font;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    bool supportRichText = true;
    /// Null: the default breaker (`SetDefaultLineBreaker`).
    std::shared_ptr<const ILineBreaker> lineBreaker;

    /// The font in use.
    Font& activeFont();
    /// The size in use after best fit.
    int activeFontSize();
    /// The width the text needs on one line per paragraph (no wrapping).
    float preferredWidth();
    /// The height the text needs at the rect's width (wrapping as set).
    float preferredHeight();
    /// The lines as laid out at the rect's size (tags removed).
    std::vector<std::string> lines();

    void PopulateMesh(UiMesh& mesh) override;

    /// The font texts use when they name none: the shared font of the default
    /// language's face (logs go to the engine log).
    static std::shared_ptr<Font> DefaultFont();
    /// Picks the default font's face by language tag ("ja", "ko", "zh-Hans"...).
    static void SetDefaultLanguage(std::string_view languageTag);
    static const std::shared_ptr<const ILineBreaker>& DefaultLineBreaker();
    /// Replaces the breaker of texts that name none (null restores the
    /// built-in one).
    static void SetDefaultLineBreaker(std::shared_ptr<const ILineBreaker> breaker);

private:
    TextGenerator& _Generate();

    std::unique_ptr<TextGenerator> generator;
};

} // namespace Engine
