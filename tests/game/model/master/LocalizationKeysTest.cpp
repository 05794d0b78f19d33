/*
 * Checks that the localization table has a text for each key the game asks for, in five languages,
 * and that translations use the same placeholders. The keys come from three places: a hand-kept
 * list, a regex scan of the sources under src/, and the design names in two item tables. The
 * sources are read as text at run time, so the test needs the project tree as well as the
 * resources.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/data/LocalizationMaster.h"

namespace {

using Client::Framework::Localizations::LocalizationMaster;

// The resource directory sits directly under the project root. parent_path removes only the last
// path element, so the macro must not end in a slash, or the result would still be the resource
// directory.
const std::filesystem::path ProjectRoot = std::filesystem::path(CUBERUN_RESOURCE_DIR).parent_path();

// Returns an empty string for a file that cannot be opened. For a JSON table that makes the parse
// throw; for a source file it simply yields no keys.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every key the screens and panels of the game look up, as they name them.
const std::vector<std::string> NamedKeys = {"CONTINUE_CHECK_DIALOG_TEXT", "DIALOG_MOVIE_ERROR", "MAIN_DIALOG_COUNT0",
    "MAIN_DIALOG_MOVIE_POINT", "MAIN_DIALOG_MOVIE_POINT_RESULT", "MAIN_DIALOG_RETRY", "MAIN_DIALOG_TO_STAGE_SELECT",
    "MAIN_RESULT_BTN_NEXT_FAILED", "MAIN_RESULT_BTN_NEXT_SUCCESS", "MAIN_RESULT_SUB_TITLE_FAILED",
    "MAIN_RESULT_SUB_TITLE_SUCCESS", "MAIN_RESULT_SUB_TITLE_SUCCESS_PERFECT", "MAIN_RESULT_TITLE_FAILED",
    "MAIN_RESULT_TITLE_SUCCESS", "OPENING_TEXT1", "OPENING_TEXT2", "OPENING_TEXT3", "RECORD_BUTTON2",
    "RECORD_CATION_DIALOG", "RECORD_CATION_SWITCH_DIALOG", "RECORD_CONVERT", "RECORD_FILE_SAVE", "RECORD_MENU",
    "RECORD_PREVIEW", "RECORD_SHARE", "STAGE_SELECT_COLLECT_CANNOT", "STAGE_SELECT_COLLECT_DIALOG_BUY",
    "STAGE_SELECT_COLLECT_DIALOG_BUY_RESULT", "STAGE_SELECT_DIALOG_GOTO_TITLE", "STAGE_SELECT_DIALOG_OPEN_NEW_STAGE",
    "STAGE_SELECT_FRAME_SCORE", "STAGE_SELECT_FRAME_STATUS", "STAGE_SELECT_MENU_ARROW", "STAGE_SELECT_MENU_BLOOD",
    "STAGE_SELECT_MENU_INPUT_TYPE", "STAGE_SELECT_MENU_INPUT_TYPE_ARROW", "STAGE_SELECT_MENU_INPUT_TYPE_CIRCLE",
    "STAGE_SELECT_MENU_TOTAL_INFECT_COUNT", "STAGE_SELECT_MENU_USERID", "STAGE_SELECT_MENU_VIBRATION"};

// The key literals the code passes to the text lookups and to localized
// labels, anywhere under src/.
std::set<std::string> KeysUsedInSource()
{
    // Captures a string literal that comes first in the call, so GetText("RECORD_MENU") gives
    // RECORD_MENU. A key passed in a variable is not found and belongs in NamedKeys. A literal
    // that is joined with something else is taken as a whole key, because the pattern stops at the
    // closing quote.
    const std::regex call(R"re((?:GetText|SetLocalizeKey)\(\s*"([^"\\]+)")re");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectRoot / "src")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        // The text needs a name of its own: the regex iterators point into it for as long as the
        // loop runs.
        const std::string text = Read(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            keys.insert((*it)[1]);
        }
    }
    return keys;
}

TEST(LocalizationKeysTest, EveryKeyTheGameUsesHasATextInEveryLanguage)
{
    const nlohmann::json list
        = nlohmann::json::parse(Read(ProjectRoot / "resources/Texts/Master/LocalizationMaster.json"));
    const LocalizationMaster table(list);
    // Merging into one set means a key that is both listed and found in the sources is checked
    // once.
    std::set<std::string> keys(NamedKeys.begin(), NamedKeys.end());
    const std::set<std::string> used = KeysUsedInSource();
    keys.insert(used.begin(), used.end());
    // The collection screen shows the design names as localization keys.
    for (const char* designs : {"CubeItemMaster", "BgItemMaster"}) {
        for (const auto& design :
            nlohmann::json::parse(Read(ProjectRoot / "resources/Texts/Master" / (std::string(designs) + ".json")))) {
            keys.insert(design.at("name").get<std::string>());
        }
    }
    for (const std::string& key : keys) {
        const auto* record = table.Get(key);
        // Reports the missing key and moves on, so that one run lists all the gaps and the null
        // record is not dereferenced below.
        if (!record) {
            ADD_FAILURE() << "no text for " << key;
            continue;
        }
        for (const char* language : {"Japanese", "English", "Korean", "ChineseSimplified", "ChineseTraditional"}) {
            EXPECT_FALSE(record->Get(language).empty()) << key << " is empty in " << language;
        }
    }
}

TEST(LocalizationKeysTest, KeysAreUniqueAndPlaceholdersAgreeAcrossLanguages)
{
    const nlohmann::json list
        = nlohmann::json::parse(Read(ProjectRoot / "resources/Texts/Master/LocalizationMaster.json"));
    const LocalizationMaster table(list);
    // Captures just the index, so {0} and {0:N0} both count as placeholder 0 and a differing
    // format is accepted.
    const std::regex placeholder(R"(\{(\d+)[^}]*\})");
    std::set<std::string> seen;
    for (const auto* record : table.GetAllRecord()) {
        EXPECT_TRUE(seen.insert(record->key).second) << record->key << " appears twice";
        // English serves as the reference. Sets are compared, so a translation may reorder or
        // repeat placeholders but may not drop or add an index: {1} before {0} passes, {0} alone
        // fails against {0} and {1}.
        std::set<std::string> indexes;
        for (auto it = std::sregex_iterator(record->en.begin(), record->en.end(), placeholder);
             it != std::sregex_iterator(); ++it) {
            indexes.insert((*it)[1]);
        }
        for (const std::string* text : {&record->jp, &record->kr, &record->cn, &record->tw}) {
            std::set<std::string> found;
            for (auto it = std::sregex_iterator(text->begin(), text->end(), placeholder); it != std::sregex_iterator();
                 ++it) {
                found.insert((*it)[1]);
            }
            EXPECT_EQ(found, indexes) << record->key << ": " << *text;
        }
    }
}

} // namespace
