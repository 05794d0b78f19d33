#pragma once

#include "framework/debug/DebugMenuBase.h"

namespace Client::Framework::Debug {

/// The entries every scene's menu has: close, wipe the saved data, and the
/// log window.
class CommonSceneDebug : public DebugMenuBase {
public:
    void SetupDebugMenu() override;

    /// Deletes every stored preference and the master tables, then starts
    /// the game again from the boot scene, which reads the tables anew.
    void SaveClear();
    /// Shows the log window, or hides it.
    void ToggleDebugLog();
};

} // namespace Client::Framework::Debug
