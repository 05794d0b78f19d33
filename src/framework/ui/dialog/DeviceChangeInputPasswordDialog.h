#pragma once

#include "framework/ui/dialog/InputTextDialog.h"

namespace Client::Framework {

/// Asks for the one-time password of an account transfer.
class DeviceChangeInputPasswordDialog final : public InputTextDialog {
public:
    using InputTextDialog::Show;
    /// Stores the decide callback (and the cancel one only when it is given)
    /// and opens, with no default text.
    void Show(TextCallback onClickedDecide, Callback onClickedNoButton);
};

} // namespace Client::Framework
