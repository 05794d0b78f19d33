#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "framework/core/GameSingleton.h"
#include "framework/native/INativeDialogHost.h"
#include "framework/native/INativeMessageReceiver.h"

namespace Client::Framework {

/// Native dialogs answered by id: each Show call gives a new id, registers
/// the caller's callback under it and hands the dialog to the host; the
/// host's answer ("OnSubmit"/"OnCancel" messages with the id) reaches that
/// callback once (true for submit, false for cancel or dismissal).
///
/// Without a host of its own the manager answers through the log
/// (`LogNativeDialogHost`); the game's interface sets an in-game host.
class NativeDialogManager final : public GameSingleton<NativeDialogManager>, public INativeMessageReceiver {
public:
    using Callback = Engine::Callback<void(bool)>;

    /// Once: makes the map and sets the captions "YES", "NO", "CLOSE".
    void Initialize() override;
    void SetLabel(const std::string& decide, const std::string& cancel, const std::string& close);

    /// A yes/no dialog; returns its id.
    int ShowSelectDialog(const std::string& msg, Callback del);
    int ShowSelectDialog(const std::string& title, const std::string& msg, Callback del);
    /// A dialog with one button; returns its id.
    int ShowSubmitDialog(const std::string& msg, Callback del);
    int ShowSubmitDialog(const std::string& title, const std::string& msg, Callback del);
    /// Closes the dialog; its callback gets false. An unknown id logs
    /// "undefined id:" + id.
    void DissmissDialog(int id);

    /// The host's answers, with the id in decimal.
    void OnSubmit(const std::string& idStr);
    void OnCancel(const std::string& idStr);

    /// Replaces the host (the in-game dialog drawer, or a test's host).
    void SetHost(std::unique_ptr<INativeDialogHost> newHost);
    INativeDialogHost& host();
    /// Whether a dialog of that id waits for its answer.
    bool IsOpen(int id) const { return _delegates.contains(id); }

    bool OnNativeMessage(const std::string& method, const std::string& argument) override;
    void Awake() override;
    void OnDestroy() override;

private:
    int _Show(const std::string& title, const std::string& msg, bool select, Callback del);
    void _Answer(const std::string& idStr, bool result);

    std::map<int, Callback> _delegates;
    bool initalized = false;
    std::unique_ptr<INativeDialogHost> dialogHost;
    int nextId = 0;
    std::string decideLabel = "YES";
    std::string cancelLabel = "NO";
    std::string closeLabel = "CLOSE";
};

} // namespace Client::Framework
