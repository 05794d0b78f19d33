/*
 * Gathers a label's fields into generator settings and turns the resulting layout into mesh quads.
 * Drawing, the line list and the fitted size share one generator, which keeps its last layout,
 * while the preferred sizes are measured with throwaway generators. The default language and line
 * breaker are process-wide and are consulted when a text names no font or breaker of its own.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/ui/DefaultLineBreaker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"

namespace Engine {

namespace {

LogFunction EngineLog()
{
    return [](int level, const std::string& message) {
        if (level >= LogLevel::Error) {
            Log::Error(message);
        } else if (level == LogLevel::Warning) {
            Log::Warning(message);
        } else {
            Log::Info(message);
        }
    };
}

struct Defaults {
    std::string language = "ja";
    std::shared_ptr<const ILineBreaker> breaker = std::make_shared<DefaultLineBreaker>();
};

Defaults& _Defaults()
{
    // Built on first use, so other static initialisers can call in here at any time.
    static Defaults defaults;
    return defaults;
}

} // namespace

Text::Text()
    : generator(std::make_unique<TextGenerator>())
{
}

// Defined here because the header only forward-declares TextGenerator, and unique_ptr needs the
// complete type to delete it.
Text::~Text() = default;

std::shared_ptr<Font> Text::DefaultFont()
{
    return Font::ForLanguage(_Defaults().language, EngineLog());
}

void Text::SetDefaultLanguage(std::string_view languageTag)
{
    _Defaults().language = std::string(languageTag);
}

const std::shared_ptr<const ILineBreaker>& Text::DefaultLineBreaker()
{
    return _Defaults().breaker;
}

void Text::SetDefaultLineBreaker(std::shared_ptr<const ILineBreaker> breaker)
{
    // The namespace is spelled out because inside Text the plain name means the static method.
    _Defaults().breaker = breaker ? std::move(breaker) : std::make_shared<Engine::DefaultLineBreaker>();
}

Font& Text::activeFont()
{
    if (!font) {
        // The default is stored in the field, so a later SetDefaultLanguage does not affect this
        // text unless font is set back to null.
        font = DefaultFont();
    }
    return *font;
}

TextGenerator& Text::_Generate()
{
    TextGenerator::Settings settings;
    settings.text = text;
    settings.font = &activeFont();
    settings.fontSize = fontSize;
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    settings.horizontalOverflow = horizontalOverflow;
    settings.verticalOverflow = verticalOverflow;
    settings.bestFit = resizeTextForBestFit;
    settings.minSize = resizeTextMinSize;
    settings.maxSize = resizeTextMaxSize;
    settings.richText = supportRichText;
    // Looked up on each call, so replacing the default breaker changes this pointer and with it
    // the settings, which triggers a new layout.
    settings.breaker = lineBreaker ? lineBreaker.get() : DefaultLineBreaker().get();
    settings.rect = rectTransform().rect();
    settings.color = color;
    generator->Populate(settings);
    return *generator;
}

int Text::activeFontSize()
{
    return _Generate().fontSize();
}

float Text::preferredWidth()
{
    // Measured apart from the drawing generator so that asking does not
    // throw away the cached layout.
    TextGenerator measure;
    TextGenerator::Settings settings;
    settings.text = text;
    settings.font = &activeFont();
    settings.fontSize = fontSize;
    // Without wrapping neither the rect nor a breaker matters, so both stay unset. Best fit is
    // left off as well, so the width is that of fontSize, not of the fitted size.
    settings.horizontalOverflow = HorizontalWrap::Overflow;
    settings.verticalOverflow = VerticalWrap::Overflow;
    settings.richText = supportRichText;
    settings.lineSpacing = lineSpacing;
    measure.Populate(settings);
    return measure.textWidth();
}

float Text::preferredHeight()
{
    TextGenerator measure;
    TextGenerator::Settings settings;
    settings.text = text;
    settings.font = &activeFont();
    settings.fontSize = fontSize;
    settings.horizontalOverflow = horizontalOverflow;
    settings.verticalOverflow = VerticalWrap::Overflow;
    settings.richText = supportRichText;
    settings.lineSpacing = lineSpacing;
    settings.breaker = lineBreaker ? lineBreaker.get() : DefaultLineBreaker().get();
    // The rect's width decides where lines wrap; its height does not limit the result, since
    // textHeight counts lines before truncation.
    settings.rect = rectTransform().rect();
    measure.Populate(settings);
    return measure.textHeight();
}

std::vector<std::string> Text::lines()
{
    return _Generate().lines();
}

void Text::PopulateMesh(UiMesh& mesh)
{
    mesh.Clear();
    // Returns after the clear, so a label that became empty loses its old quads.
    if (text.empty()) {
        return;
    }
    _Generate().AppendTo(mesh);
}

} // namespace Engine
