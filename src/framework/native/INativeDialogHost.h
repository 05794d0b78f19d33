#pragma once

#include <string>
#include <vector>

namespace Client::Framework {

/// What shows native dialogs for `NativeDialogManager`. A host shows each
/// dialog under the id it is given and reports the answer later by sending
/// the message "OnSubmit" (the first button) or "OnCancel" (the second, or
/// the dialog closed otherwise), with the id in decimal, to the scene object
/// "NativeDialogManager" (see NativeMessages).
class INativeDialogHost {
public:
    INativeDialogHost() = default;
    virtual ~INativeDialogHost() = default;
    INativeDialogHost(const INativeDialogHost&) = delete;
    INativeDialogHost& operator=(const INativeDialogHost&) = delete;

    /// The captions of the decide, cancel and close buttons.
    virtual void SetLabel(const std::string& decide, const std::string& cancel, const std::string& close) = 0;
    /// Shows a dialog; `title` may be empty. `buttons` are the captions in
    /// order: decide and cancel for a select dialog, close for a submit one.
    virtual void Show(
        int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
        = 0;
    /// Takes the dialog away without an answer.
    virtual void Dismiss(int id) = 0;
};

} // namespace Client::Framework
