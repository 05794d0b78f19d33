#include "framework/debug/CommonSceneDebug.h"

#include "engine/core/Log.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/debug/DebugLogWindow.h"
#include "framework/scene/Boot.h"

namespace Client::Framework::Debug {

void CommonSceneDebug::SetupDebugMenu()
{
    AddLabel("共通メニュー");
    AddButton("Close", {this, [this] { SwitchDebugWindow(false); }});
    AddButton("SaveClear", {this, &CommonSceneDebug::SaveClear});
    AddButton("DebugLog", {this, &CommonSceneDebug::ToggleDebugLog});
    AddLine();
}

void CommonSceneDebug::SaveClear()
{
    Core::PlayerPrefsEx::DeleteAll();
    // Without their tables every screen would be empty: the start-up runs
    // again from the boot scene and reads them anew, as after installing.
    Boot::Instance().Restart();
    Engine::Log::Info("Debug menu: the saved data was deleted; starting again");
    _LoadScene("BootScene");
}

void CommonSceneDebug::ToggleDebugLog()
{
    DebugLogWindow& window = DebugLogWindow::Instance();
    window.SetActive(!window.activeSelf());
}

} // namespace Client::Framework::Debug
