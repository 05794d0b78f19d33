#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "framework/native/INativeDialogHost.h"

namespace Client::Framework {

/// Shows the native dialogs in the game itself, through the current scene's
/// dialog manager: a select dialog as a yes/no dialog, a submit dialog as an
/// OK dialog. The answer goes back to the native dialog manager by message,
/// under the dialog's id, as a platform's dialog plug-in would send it.
class InGameNativeDialogHost final : public INativeDialogHost {
public:
    void SetLabel(const std::string& decide, const std::string& cancel, const std::string& close) override;
    void Show(
        int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override;
    void Dismiss(int id) override;

    /// The captions last set (the game's dialogs draw their own).
    std::vector<std::string> labels;

    /// The answers of the dialogs it opened are bound to it: a host the
    /// native manager replaced hears none.
    std::weak_ptr<int> lifeToken() const { return life.lifeToken(); }

private:
    void _Answer(int id, bool decided);

    std::set<int> dismissed;
    Engine::Lifetime life;
};

} // namespace Client::Framework
