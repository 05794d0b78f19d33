#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "framework/ui/dialog/ImageBehaviour.h"

namespace Client::Framework {

/// What every modal window offers: open, close with a completion action,
/// and whether it is open.
class IDialog : public ImageBehaviour {
public:
    using Callback = Engine::Callback<void()>;

    IDialog() = default;
    ~IDialog() override = default;

    /// Opens the dialog; `onClosed` (when given) runs once it has closed.
    virtual void Show(Callback onClosed) = 0;
    /// Closes the dialog; `onClosed` (when given) replaces the stored one.
    virtual void Hide(Callback onClosed) = 0;
    virtual bool IsActive() = 0;
};

} // namespace Client::Framework
