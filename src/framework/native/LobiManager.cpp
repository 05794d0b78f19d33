/*
 * Asks for the player's name through an opener kept in a static member, so one installed opener
 * serves the whole class, while the service calls around it have empty bodies.
 */
#include "framework/native/LobiManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/core/prefs/PlayerPrefsEx.h"

namespace Client::Framework {

void LobiManager::SetInputDialogOpener(InputDialogOpener opener)
{
    inputDialog = std::move(opener);
}

void LobiManager::Signup() { }

void LobiManager::SendScore(const std::string& /*rankingId*/, int /*value*/) { }

void LobiManager::ShowRankingPage() { }

void LobiManager::UpdateUserName() { }

void LobiManager::UpdateUserNameCallback(const std::string& /*message*/) { }

void LobiManager::SendedScoreCallback(const std::string& /*result*/) { }

void LobiManager::ShowInputDialog()
{
    // Calling an empty std::function would throw, so a scene that installed no opener ends here
    // with a warning.
    if (!inputDialog) {
        Engine::Log::Warning("LobiManager.ShowInputDialog: no dialog manager in this scene to ask for the name");
        return;
    }
    const std::string stored = Core::PlayerPrefsEx::GetString(LobiUserNameKey);
    inputDialog(InputTitle, stored, Engine::Bind(this, [this](int result, const std::string& text) {
        // Only 1 counts as decide; any other result drops the waiting `onUpdatedName` and leaves
        // `tempName` as it was.
        if (result == 1) {
            SetName(text);
        } else {
            onUpdatedName = nullptr;
        }
    }));
}

void LobiManager::SetName(const std::string& name)
{
    Engine::Log::Info("SetName:" + name);
    tempName = name;
}

} // namespace Client::Framework
