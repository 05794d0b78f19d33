#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/SceneSingleton.h"
#include "framework/ui/dialog/IDialog.h"
#include "framework/ui/dialog/InputTextDialog.h"
#include "framework/ui/dialog/TextDialog.h"
#include "framework/ui/dialog/YesNoDialog.h"

namespace Client::Framework {

/// The scene's queue of OK, yes/no and input requests for its three shared
/// dialogs: first in, first out, one open at a time.
///
/// The Show calls only queue; the per-frame step opens the next request
/// once no dialog of the manager is current, at most one per frame. The
/// current dialog is cleared before the caller's callback runs, so a
/// callback may queue the next request.
class DialogManager final : public SceneSingleton<DialogManager> {
public:
    enum class Result { No = 0, Yes = 1 };
    enum class DialogType { Ok = 0, YesNo = 1, Input = 2 };

    using Callback = Engine::Callback<void()>;
    using SelectedCallback = Engine::Callback<void(int)>;
    using InputCallback = Engine::Callback<void(int, const std::string&)>;

    /// One queued request.
    struct DialogWork {
        DialogWork(DialogType type, std::string title, std::string message, Callback callBack);
        DialogWork(DialogType type, std::string title, std::string message, SelectedCallback selectedCallback);
        DialogWork(DialogType type, std::string title, std::string message, InputCallback inputCallback);

        DialogType type = DialogType::Ok;
        std::string title;
        /// The message; for `Input` the default text.
        std::string message;
        Callback callBack;
        SelectedCallback selectedCallback;
        InputCallback inputCallback;
    };

    DialogManager() = default;
    ~DialogManager() override = default;

    /// The scene's shared dialogs, set in the layout.
    Engine::Ref<TextDialog> okDialog;
    Engine::Ref<YesNoDialog> yesNoDialog;
    Engine::Ref<InputTextDialog> inputDialog;

    /// Queues an OK dialog; `onClicked` (may be null) runs after it closed.
    void ShowOkDialog(const std::string& title, const std::string& message, Callback onClicked);
    /// Queues a question; `onClicked` (may be null) gets 1 (`Yes`) or 0
    /// (`No`) after the dialog closed.
    void ShowYesNoDialog(const std::string& title, const std::string& message, SelectedCallback onClicked);
    /// Queues a text entry; `onClicked` (may be null) gets (1, text) on
    /// decide and (0, "") on cancel.
    void ShowInputDialog(const std::string& title, const std::string& defaultText, InputCallback onClicked);
    /// True while a dialog of the manager is open; `menuCheck` is not
    /// consulted.
    bool IsActive(bool menuCheck = false) const;

    /// Requests waiting to open.
    int queuedCount() const { return static_cast<int>(dialogList.size()); }
    IDialog* currentDialog() const { return _currentDialog.Get(); }

    /// Opens the next request when none is current.
    void Update() override;

private:
    void _Open(DialogWork work);

    std::deque<DialogWork> dialogList;
    Engine::Ref<IDialog> _currentDialog;
};

} // namespace Client::Framework
