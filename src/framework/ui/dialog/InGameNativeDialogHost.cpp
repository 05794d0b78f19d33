/*
 * Turns native dialog requests into requests on the scene's dialog queue and sends each answer
 * back as a message carrying the id as text. Answering No to id 7 sends "OnCancel" with "7".
 */
#include "framework/ui/dialog/InGameNativeDialogHost.h"

#include "engine/core/Log.h"
#include "framework/native/NativeMessages.h"
#include "framework/ui/dialog/DialogManager.h"

namespace Client::Framework {

void InGameNativeDialogHost::SetLabel(const std::string& decide, const std::string& cancel, const std::string& close)
{
    labels = {decide, cancel, close};
}

void InGameNativeDialogHost::Show(
    int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
{
    // An id used again after a dismissal must report its answer, so the old mark goes first.
    dismissed.erase(id);
    // None or one button gives an OK dialog, whose answer counts as decided.
    if (buttons.size() >= 2) {
        DialogManager::Instance().ShowYesNoDialog(
            title, message, {this, [this, id](int answer) { _Answer(id, answer == 1); }});
    } else {
        DialogManager::Instance().ShowOkDialog(title, message, {this, [this, id] { _Answer(id, true); }});
    }
}

void InGameNativeDialogHost::Dismiss(int id)
{
    // The game's dialog closes with its own answer; a dismissed one is not
    // reported.
    dismissed.insert(id);
}

void InGameNativeDialogHost::_Answer(int id, bool decided)
{
    // Tests and forgets the mark in one step.
    if (dismissed.erase(id) > 0) {
        return;
    }
    if (!NativeMessages::Send("NativeDialogManager", decided ? "OnSubmit" : "OnCancel", std::to_string(id))) {
        Engine::Log::Warning("Native dialog " + std::to_string(id) + ": nobody took its answer");
    }
}

} // namespace Client::Framework
