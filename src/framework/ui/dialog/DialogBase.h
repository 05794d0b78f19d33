#pragma once

#include "framework/ui/dialog/IDialog.h"

namespace Client::Framework {

/// A dialog that opens by scaling up from nothing and closes by scaling
/// back down.
class DialogBase : public IDialog {
public:
    DialogBase() = default;
    ~DialogBase() override = default;

    Callback onClicked;
    Callback onClosed;
    /// Seconds the scale tween takes each way.
    float openTime = 0.25f;

    void Show(Callback onClosed) override;
    /// Tweens the scale to zero, then switches the object off and calls the
    /// `onClosed` given to this call, when there is one.
    void Hide(Callback onClosed) override;
    bool IsActive() override;
    virtual void OnClick();
};

} // namespace Client::Framework
