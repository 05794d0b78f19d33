/*
 * Adds the stage select entries to the common menu and carries them out. Text from the two fields
 * passes through ParseInteger, and a bad value ends in _Refuse before anything is written.
 * Accepted entries write a preference or call into `records`, then load a scene: the stage select
 * screen for points and stage, the boot scene for the resets. The callbacks in `records` must be
 * set before their entries are used.
 */
#include "framework/debug/StageSelectSceneDebug.h"

#include <charconv>

#include "engine/core/Log.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/scene/Boot.h"

namespace Client::Framework::Debug {

void StageSelectSceneDebug::SetupDebugMenu()
{
    CommonSceneDebug::SetupDebugMenu();
    AddInputField("ポイント", {this, &StageSelectSceneDebug::OnPoint});
    AddInputField("forwardStage", {this, &StageSelectSceneDebug::OnForwardStage});
    AddButton("チュートリReset", {this, &StageSelectSceneDebug::TutorialReset});
    AddButton("StageReset", {this, &StageSelectSceneDebug::StageReset});
    AddButton("MasterReload", {this, &StageSelectSceneDebug::MasterReload});
}

std::optional<int> StageSelectSceneDebug::ParseInteger(const std::optional<std::string>& text)
{
    if (!text) {
        return std::nullopt;
    }
    std::string_view digits(*text);
    while (!digits.empty() && digits.front() == ' ') {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && digits.back() == ' ') {
        digits.remove_suffix(1);
    }
    // std::from_chars takes a minus sign but no plus, so " +12 " reaches it as "12".
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Reading must stop exactly at the end: "12a" stops early and is refused, as are an empty text
    // and a number too large for int.
    if (digits.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

void StageSelectSceneDebug::_Refuse(const std::string& why)
{
    Engine::Log::Warning("Debug menu: " + why);
    SwitchDebugWindow(false);
}

void StageSelectSceneDebug::OnPoint(const std::optional<std::string>& text)
{
    const std::optional<int> points = ParseInteger(text);
    if (!points) {
        _Refuse("\"" + text.value_or("") + "\" is not a whole number of points; nothing was changed");
        return;
    }
    Core::PlayerPrefsEx::SetInt(std::string(CurrentPointKey), *points);
    _LoadScene("StageSelectScene");
}

void StageSelectSceneDebug::OnForwardStage(const std::optional<std::string>& text)
{
    const std::optional<int> stage = ParseInteger(text);
    if (!stage) {
        _Refuse("\"" + text.value_or("") + "\" is not a stage number; nothing was changed");
        return;
    }
    // With `maxStage` at 20, both 0 and 21 are refused; at its default of 0 every stage is.
    if (*stage < 1 || *stage > records.maxStage) {
        _Refuse("stage " + std::to_string(*stage) + " does not exist (1 to " + std::to_string(records.maxStage)
            + "); nothing was changed");
        return;
    }
    records.openStage(*stage);
    _LoadScene("StageSelectScene");
}

void StageSelectSceneDebug::TutorialReset()
{
    // The labels the menu always named, and every label the game's
    // scenarios have: a label's read count lives under the script engine's
    // key, which is what it reads before it plays a one-shot scenario.
    std::vector<std::string> labels{"GameSceneStage6", "StageSelectSceneStage15"};
    for (std::string& label : records.tutorialLabels()) {
        labels.push_back(std::move(label));
    }
    for (const std::string& label : labels) {
        // The first key is "ScriptEngineReadedLabel_GameSceneStage6". A label listed twice just
        // gets its 0 twice.
        Core::PlayerPrefsEx::SetInt(std::string(ReadCountKeyPrefix) + label, 0);
    }
    _LoadScene("BootScene");
}

void StageSelectSceneDebug::StageReset()
{
    records.clearStages();
    _LoadScene("BootScene");
}

void StageSelectSceneDebug::MasterReload()
{
    // Stored before Restart, so the start-up it triggers finds the flag already at 0.
    Core::PlayerPrefsEx::SetInt(std::string(Boot::MaterForceUpdatedKey), 0);
    // The flag alone would wait for the next launch: the start-up that
    // reads it runs again from the boot scene now.
    Boot::Instance().Restart();
    _LoadScene("BootScene");
}

} // namespace Client::Framework::Debug
