#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/GameSingleton.h"
#include "framework/core/format/FormatArg.h"
#include "framework/core/util/EnumNames.h"

namespace Client::Framework::Localizations {

class LocalizationMaster;

/// Looks up the player-visible texts by key in the chosen language (a
/// stored choice, else the device's), turns the two characters backslash-n
/// into line breaks and fills composite format placeholders.
///
/// Languages are identified by their platform names ("Japanese",
/// "English", "Korean", "Chinese", "ChineseSimplified",
/// "ChineseTraditional", "French", ...).
class LocalizeManager final : public GameSingleton<LocalizeManager> {
public:
    enum class SaveKey { SelectSystemLanguage = 0 };
    static constexpr auto SaveKeyNames = Core::EnumNames<SaveKey>::Of(CUBERUN_ENUM_NAME(SaveKey, SelectSystemLanguage));

    /// Set by the first `Initialize` that finds the localization table.
    bool IsReady() const { return ready; }

    /// Does nothing until the localization table is loaded; then chooses
    /// the language and becomes ready for good.
    void Initialize() override;
    /// Whether the table has a record for the key.
    bool IsExist(const std::string& key) const;

    /// The text of `key` in the chosen language; the empty string when not
    /// ready or the key has no text. Placeholders are filled only when
    /// arguments are given; without them braces stay as they are.
    std::string GetText(const std::string& key) const;
    std::string GetText(const std::string& key, const std::vector<Core::FormatArg>& replacement) const;
    template <typename First, typename... Rest>
    requires(std::constructible_from<Core::FormatArg, First> && (std::constructible_from<Core::FormatArg, Rest> && ...))
        std::string GetText(const std::string& key, First&& first, Rest&&... rest)
    const
    {
        return GetText(key,
            std::vector<Core::FormatArg>{
                Core::FormatArg(std::forward<First>(first)), Core::FormatArg(std::forward<Rest>(rest))...});
    }

    /// Chooses a language and stores its name under "SelectSystemLanguage".
    /// Texts already shown are not refreshed.
    void SetLanguage(const std::string& language);
    /// The chosen language's name.
    const std::string& selectLanguage() const { return _selectLanguage; }
    /// "jp", "kr", "cn", "tw" or "en" for the chosen language.
    std::string GetCurrentShortLang() const;

    /// The platform name of a system language code of the application
    /// ("ja" -> "Japanese", "zh-Hant" -> "ChineseTraditional"); "Unknown"
    /// for a code without one.
    static std::string LanguageFromCode(std::string_view code);
    /// The device's language, by name.
    static std::string DeviceLanguage();
    /// Whether `name` names a platform language.
    static bool IsLanguageName(std::string_view name);

private:
    const LocalizationMaster* _master = nullptr;
    std::string _selectLanguage = "English";
    bool ready = false;
};

} // namespace Client::Framework::Localizations
