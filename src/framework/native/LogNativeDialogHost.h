#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/native/INativeDialogHost.h"

namespace Client::Framework {

/// The dialog host of runs without a screen to draw on: it writes each
/// dialog to the log and answers it with its first button one frame later,
/// so a headless run never waits on a question nobody can see.
///
///     NativeDialog 3: "Update" "A new version is out" [CLOSE]
///     NativeDialog 3: CLOSE
class LogNativeDialogHost final : public INativeDialogHost {
public:
    void SetLabel(const std::string& decide, const std::string& cancel, const std::string& close) override;
    void Show(
        int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override;
    void Dismiss(int id) override;

private:
    /// Dialogs shown and not yet answered or dismissed. Shared with the
    /// deferred answers, which may run after this host was replaced.
    std::shared_ptr<std::set<int>> open = std::make_shared<std::set<int>>();
};

} // namespace Client::Framework
