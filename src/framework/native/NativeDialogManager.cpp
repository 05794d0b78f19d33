/*
 * Pairs each dialog with its caller's callback through a map keyed by id. A Show call stores the
 * callback and passes the dialog to the host, whose answer comes back as a named message and is
 * parsed into the id again. Answering and dismissing both take the entry out of the map before
 * calling it, which is what limits a callback to one call. The host can be exchanged at run time,
 * and the captions are kept here so that a new one receives them.
 */
#include "framework/native/NativeDialogManager.h"

#include <charconv>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/native/LogNativeDialogHost.h"

namespace Client::Framework {

void NativeDialogManager::Awake()
{
    // The host's answers are addressed to this name, whatever the object
    // was called when it was made.
    gameObject().name = "NativeDialogManager";
}

void NativeDialogManager::Initialize()
{
    // `_Show` comes through here for every dialog; without this guard each new dialog would drop
    // the callbacks still waiting and put the default captions back.
    if (initalized) {
        return;
    }
    initalized = true;
    _delegates.clear();
    SetLabel("YES", "NO", "CLOSE");
}

void NativeDialogManager::SetLabel(const std::string& decide, const std::string& cancel, const std::string& close)
{
    decideLabel = decide;
    cancelLabel = cancel;
    closeLabel = close;
    host().SetLabel(decide, cancel, close);
}

INativeDialogHost& NativeDialogManager::host()
{
    // Made on demand, so there is a host even when none was set or `SetHost` was given null.
    if (!dialogHost) {
        dialogHost = std::make_unique<LogNativeDialogHost>();
    }
    return *dialogHost;
}

void NativeDialogManager::SetHost(std::unique_ptr<INativeDialogHost> newHost)
{
    dialogHost = std::move(newHost);
    // Going through `host()` hands the current captions to the new host, or to a fresh log host
    // when `newHost` is null.
    host().SetLabel(decideLabel, cancelLabel, closeLabel);
}

int NativeDialogManager::_Show(const std::string& title, const std::string& msg, bool select, Callback del)
{
    Initialize();
    // Incremented before use, so the first dialog gets id 1.
    const int id = ++nextId;
    // Registered before the host sees the dialog, so a host that answers at
    // once still finds the callback.
    _delegates[id] = std::move(del);
    // The order matters: the first button is the one a host reports as "OnSubmit", so decide comes
    // before cancel.
    const std::vector<std::string> buttons
        = select ? std::vector<std::string>{decideLabel, cancelLabel} : std::vector<std::string>{closeLabel};
    host().Show(id, title, msg, buttons);
    return id;
}

int NativeDialogManager::ShowSelectDialog(const std::string& msg, Callback del)
{
    return _Show("", msg, true, std::move(del));
}

int NativeDialogManager::ShowSelectDialog(const std::string& title, const std::string& msg, Callback del)
{
    return _Show(title, msg, true, std::move(del));
}

int NativeDialogManager::ShowSubmitDialog(const std::string& msg, Callback del)
{
    return _Show("", msg, false, std::move(del));
}

int NativeDialogManager::ShowSubmitDialog(const std::string& title, const std::string& msg, Callback del)
{
    return _Show(title, msg, false, std::move(del));
}

void NativeDialogManager::DissmissDialog(int id)
{
    // The host is told even when the id is unknown here; the log host then forgets the id, and its
    // deferred answer sends nothing.
    host().Dismiss(id);
    const auto found = _delegates.find(id);
    if (found == _delegates.end()) {
        Engine::Log::Warning("undefined id:" + std::to_string(id));
        return;
    }
    // With the entry gone before the call, a late answer or a second dismissal of this id ends in
    // the warning, not in a second call.
    Callback callback = std::move(found->second);
    _delegates.erase(found);
    callback(false);
}

void NativeDialogManager::_Answer(const std::string& idStr, bool result)
{
    int id = 0;
    const auto [end, error] = std::from_chars(idStr.data(), idStr.data() + idStr.size(), id);
    // The whole text must be one number that fits an int: "12" looks up 12, while "12x" stops
    // early, and "" and "99999999999" give an error. All of these count as an unknown id.
    const auto found
        = error == std::errc() && end == idStr.data() + idStr.size() ? _delegates.find(id) : _delegates.end();
    if (found == _delegates.end()) {
        Engine::Log::Warning("undefined id:" + idStr);
        return;
    }
    // Removed before the call: the callback may open the next dialog.
    Callback callback = std::move(found->second);
    _delegates.erase(found);
    callback(result);
}

void NativeDialogManager::OnSubmit(const std::string& idStr)
{
    _Answer(idStr, true);
}

void NativeDialogManager::OnCancel(const std::string& idStr)
{
    _Answer(idStr, false);
}

bool NativeDialogManager::OnNativeMessage(const std::string& method, const std::string& argument)
{
    if (method == "OnSubmit") {
        OnSubmit(argument);
        return true;
    }
    if (method == "OnCancel") {
        OnCancel(argument);
        return true;
    }
    return false;
}

void NativeDialogManager::OnDestroy()
{
    // Dialogs still waiting get no answer; their callbacks are dropped uncalled.
    _delegates.clear();
}

} // namespace Client::Framework
