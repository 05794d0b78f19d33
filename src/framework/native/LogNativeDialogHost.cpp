#include "framework/native/LogNativeDialogHost.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/core/DeferredCalls.h"
#include "framework/native/NativeMessages.h"

namespace Client::Framework {

void LogNativeDialogHost::SetLabel(
    const std::string& /*decide*/, const std::string& /*cancel*/, const std::string& /*close*/)
{
}

void LogNativeDialogHost::Show(
    int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
{
    std::string line = "NativeDialog " + std::to_string(id) + ": \"" + title + "\" \"" + message + "\"";
    for (const std::string& button : buttons) {
        line += " [" + button + "]";
    }
    Engine::Log::Info(line);
    open->insert(id);
    const std::string answer = buttons.empty() ? std::string() : buttons.front();
    // Copies only: the answer goes by name to whichever manager lives then.
    DeferredCalls::CallWaitForOneFrame(Engine::Unowned([openDialogs = open, id, answer] {
        // A dialog dismissed in the meantime has no answer any more.
        if (openDialogs->erase(id) == 0) {
            return;
        }
        Engine::Log::Info("NativeDialog " + std::to_string(id) + ": " + answer);
        NativeMessages::Send("NativeDialogManager", "OnSubmit", std::to_string(id));
    }));
}

void LogNativeDialogHost::Dismiss(int id)
{
    open->erase(id);
}

} // namespace Client::Framework
