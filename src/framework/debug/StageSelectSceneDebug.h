#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/debug/CommonSceneDebug.h"

namespace Client::Framework::Debug {

/// The stage select screen's menu: the common entries, then the point
/// balance, a jump to any stage, and resets of the tutorials, the stage
/// records and the master data.
class StageSelectSceneDebug final : public CommonSceneDebug {
public:
    /// The stored keys this menu writes itself.
    static constexpr std::string_view CurrentPointKey = "CurrentPoint";
    /// A scenario label's read count is stored under this prefix and the
    /// label's name (the script engine's key).
    static constexpr std::string_view ReadCountKeyPrefix = "ScriptEngineReadedLabel_";

    /// What the menu changes in records the game keeps (the stage records
    /// belong to the game, not to the framework). Set by the scene's
    /// layout.
    struct GameRecords {
        /// The last stage; a forward stage outside 1 to it is refused.
        int maxStage = 0;
        /// Stores the stage as the furthest reached, makes it current and
        /// opens it.
        Engine::Callback<void(int)> openStage;
        /// Clears every stage record.
        Engine::Callback<void()> clearStages;
        /// The scenario labels whose read counts a tutorial reset clears.
        Engine::Callback<std::vector<std::string>()> tutorialLabels;
    };
    GameRecords records;

    void SetupDebugMenu() override;

    /// "ポイント": stores the integer as the point balance and shows the
    /// screen again; anything but an integer closes the panel and changes
    /// nothing.
    void OnPoint(const std::optional<std::string>& text);
    /// "forwardStage": makes the stage the furthest reached and the current
    /// one, and shows the screen again.
    void OnForwardStage(const std::optional<std::string>& text);
    /// "チュートリReset": every tutorial scenario can play again.
    void TutorialReset();
    /// "StageReset": no stage reached, from the boot scene on.
    void StageReset();
    /// "MasterReload": the master tables are read anew and refreshed from
    /// their source, from the boot scene on.
    void MasterReload();

    /// The whole of `text` as a decimal integer, or none.
    static std::optional<int> ParseInteger(const std::optional<std::string>& text);

private:
    /// Logs why the entry changed nothing and closes the panel.
    void _Refuse(const std::string& why);
};

} // namespace Client::Framework::Debug
