#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "framework/core/GameSingleton.h"

namespace Client::Framework {

/// The social ranking service's side of the game. This build talks to no
/// such service: sign-up, scores and the ranking page do nothing and it is
/// never ready. What it keeps is the player's name dialog.
class LobiManager final : public GameSingleton<LobiManager> {
public:
    enum class SaveKey { LobiUserName };
    /// The stored player name.
    static constexpr const char* LobiUserNameKey = "LobiUserName";
    static constexpr const char* InputTitle = "プレイヤー名を入力してください（後からメニュー画面から変更ができます）";

    /// Opens an input dialog (title, default text, answer(1 and the text on
    /// decide, 0 and "" on cancel)). The scene's dialog manager installs it.
    using InputDialogOpener = std::function<void(const std::string& title, const std::string& defaultText,
        Engine::Callback<void(int, const std::string&)> onClicked)>;

    Engine::Callback<void()> onUpdatedName;
    std::string tempName;

    static void SetInputDialogOpener(InputDialogOpener opener);

    void Signup();
    void SendScore(const std::string& rankingId, int value);
    void ShowRankingPage();
    void UpdateUserName();
    void UpdateUserNameCallback(const std::string& message);
    void SendedScoreCallback(const std::string& result);
    bool IsReady() const { return false; }

    /// Asks for the player's name, with the stored one as default; on decide
    /// `SetName`, on cancel `onUpdatedName` is cleared. Without a dialog
    /// manager in the scene it logs that and asks nothing.
    void ShowInputDialog();
    /// Logs "SetName:" + name and keeps it in `tempName`.
    void SetName(const std::string& name);

private:
    static inline InputDialogOpener inputDialog;
};

} // namespace Client::Framework
