/*
 * Turns a text key into the string the player sees. Initialize takes the table from MasterManager
 * and settles the language; until that succeeds, GetText answers with the empty string. After
 * that, a lookup reads the record's column for the chosen language, expands written line breaks
 * and formats the arguments in, if there are some. The Languages table backs both the translation
 * of device codes into names and the check of a stored name.
 */
#include "framework/data/LocalizeManager.h"

#include <array>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "framework/core/format/StringFormat.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizationMaster.h"
#include "framework/data/MasterManager.h"

namespace Client::Framework::Localizations {

namespace {

struct Language {
    std::string_view code;
    std::string_view name;
};

// The platform's language names with the codes the application reports.
constexpr std::array Languages = {Language{"af", "Afrikaans"}, Language{"ar", "Arabic"}, Language{"eu", "Basque"},
    Language{"be", "Belarusian"}, Language{"bg", "Bulgarian"}, Language{"ca", "Catalan"}, Language{"zh", "Chinese"},
    Language{"cs", "Czech"}, Language{"da", "Danish"}, Language{"nl", "Dutch"}, Language{"en", "English"},
    Language{"et", "Estonian"}, Language{"fo", "Faroese"}, Language{"fi", "Finnish"}, Language{"fr", "French"},
    Language{"de", "German"}, Language{"el", "Greek"}, Language{"he", "Hebrew"}, Language{"hu", "Hungarian"},
    Language{"is", "Icelandic"}, Language{"id", "Indonesian"}, Language{"it", "Italian"}, Language{"ja", "Japanese"},
    Language{"ko", "Korean"}, Language{"lv", "Latvian"}, Language{"lt", "Lithuanian"}, Language{"nb", "Norwegian"},
    Language{"no", "Norwegian"}, Language{"pl", "Polish"}, Language{"pt", "Portuguese"}, Language{"ro", "Romanian"},
    Language{"ru", "Russian"}, Language{"sh", "SerboCroatian"}, Language{"sk", "Slovak"}, Language{"sl", "Slovenian"},
    Language{"es", "Spanish"}, Language{"sv", "Swedish"}, Language{"th", "Thai"}, Language{"tr", "Turkish"},
    Language{"uk", "Ukrainian"}, Language{"vi", "Vietnamese"}, Language{"zh-Hans", "ChineseSimplified"},
    Language{"zh-Hant", "ChineseTraditional"}, Language{"", "Unknown"}};

// Scans once and consumes both characters of a match, so the four characters a\nb become three: a,
// a line feed, b. A backslash at the very end, or before another character, is copied unchanged.
std::string ReplaceLineBreaks(std::string text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace

void LocalizeManager::Initialize()
{
    if (ready) {
        return;
    }
    // Null as long as the table is not registered. Returning with `ready` still false lets a later
    // call try again.
    _master = Dao::MasterManager::Get<LocalizationMaster>();
    if (!_master) {
        return;
    }
    Engine::Log::Info("Localize Count[" + std::to_string(_master->Count()) + "]");
    const std::string stored
        = Core::PlayerPrefsEx::GetString(std::string(SaveKeyNames.Name(SaveKey::SelectSystemLanguage)));
    // A stored name counts only if Languages lists it; an empty or unlisted one gives way to the
    // device's language, for example "Japanese" for the code "ja".
    _selectLanguage = !stored.empty() && IsLanguageName(stored) ? stored : DeviceLanguage();
    ready = true;
}

bool LocalizeManager::IsExist(const std::string& key) const
{
    return _master && _master->Get(key) != nullptr;
}

std::string LocalizeManager::GetText(const std::string& key) const
{
    return GetText(key, std::vector<Core::FormatArg>{});
}

std::string LocalizeManager::GetText(const std::string& key, const std::vector<Core::FormatArg>& replacement) const
{
    if (!ready || key.empty() || !_master) {
        return "";
    }
    const std::string format = _master->Get(key, _selectLanguage);
    if (format.empty()) {
        return "";
    }
    // Line breaks are expanded before the arguments go in, so a backslash-n inside an argument is
    // not converted here.
    std::string text = ReplaceLineBreaks(format);
    if (replacement.empty()) {
        return text;
    }
    return Core::StringFormat::Format(text, replacement);
}

void LocalizeManager::SetLanguage(const std::string& language)
{
    // The language is read anew on each lookup, so the next GetText already uses it.
    _selectLanguage = language;
    Core::PlayerPrefsEx::SetString(std::string(SaveKeyNames.Name(SaveKey::SelectSystemLanguage)), language);
}

// Groups the names exactly as LocalizationModel::Get does when it picks a column; the two must
// change together, or the short name would no longer match the text shown.
std::string LocalizeManager::GetCurrentShortLang() const
{
    if (_selectLanguage == "Japanese") {
        return "jp";
    }
    if (_selectLanguage == "Korean") {
        return "kr";
    }
    if (_selectLanguage == "Chinese" || _selectLanguage == "ChineseSimplified") {
        return "cn";
    }
    if (_selectLanguage == "ChineseTraditional") {
        return "tw";
    }
    return "en";
}

std::string LocalizeManager::LanguageFromCode(std::string_view code)
{
    for (const Language& language : Languages) {
        // The entry with the empty code only makes "Unknown" a listed name, so no code is ever
        // matched against it.
        if (!language.code.empty() && language.code == code) {
            return std::string(language.name);
        }
    }
    return "Unknown";
}

std::string LocalizeManager::DeviceLanguage()
{
    return LanguageFromCode(Engine::Application::systemLanguage());
}

// "Unknown" passes as well, because it is in the table; its texts then come from the English
// column.
bool LocalizeManager::IsLanguageName(std::string_view name)
{
    for (const Language& language : Languages) {
        if (language.name == name) {
            return true;
        }
    }
    return false;
}

} // namespace Client::Framework::Localizations
