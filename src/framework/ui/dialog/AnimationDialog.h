#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/ui/dialog/IDialog.h"
#include "framework/ui/observers/AnimationObserver.h"

namespace Client::Framework {

/// A dialog opened and closed by two animation states of its animator, with
/// a click sound on each; the base of every game dialog.
///
/// The object is active exactly while the dialog is shown: `Show` switches
/// it on before the open state plays and a finished close switches it off.
class AnimationDialog : public IDialog {
public:
    AnimationDialog() = default;
    ~AnimationDialog() override = default;

    Callback onClicked;
    /// Runs when a close finishes.
    Callback onClosed;
    /// Runs when the open state of `Show(name, onClosed)` finishes.
    Callback onOpened;
    /// The dialog's animator, set in the layout.
    Engine::Ref<AnimationObserver> animation;
    std::string openAnimation = "Open";
    std::string closeAnimation = "Close";
    /// An opening state without motion, for layouts that want one.
    std::string openNoAnimation = "OpenNoAnime";
    /// Played on open and on close; empty for silence.
    std::string animationSE = "click";

    /// `Show(null)`, for buttons and animation events.
    void Open();
    /// `Hide(null)`, for buttons and animation events.
    void Close();

    void Show(Callback onClosed) override;
    /// Switches the object on, plays the sound and the state
    /// `dialogAnimationName`; `onOpened` when it ends. A null `onClosed`
    /// keeps the stored one.
    void Show(const std::string& dialogAnimationName, Callback onClosed);
    /// Plays the sound and `closeAnimation`; at its end switches the object
    /// off and calls the stored `onClosed`.
    void Hide(Callback onclosed) override;
    /// True while the dialog object is active.
    bool IsActive() override;
    /// Calls `onClicked`.
    virtual void OnClick();

protected:
    /// Keeps `callback` as the stored close action unless it is empty.
    void _KeepOnClosed(Callback callback);
    /// Plays `animationSE` with `intervalFrame` when it is set.
    void _PlaySound(int intervalFrame);
    /// Plays `state` on the animator and calls `completed` at its end; with
    /// no animator (or no such state) the end comes at once, with a log line.
    void _PlayState(const std::string& state, Callback completed);

    /// Counts the states played, so a delayed opening can tell that a close
    /// came first.
    int playedStates = 0;
};

} // namespace Client::Framework
