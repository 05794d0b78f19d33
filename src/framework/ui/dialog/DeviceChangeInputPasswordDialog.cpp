/*
 * Stores the answer callbacks before opening the dialog.
 */
#include "framework/ui/dialog/DeviceChangeInputPasswordDialog.h"

#include <utility>

namespace Client::Framework {

void DeviceChangeInputPasswordDialog::Show(TextCallback decide, Callback cancel)
{
    // Replaced even when empty, unlike the cancel action, which keeps its earlier value.
    onClickedDecide = std::move(decide);
    if (!cancel.empty()) {
        onClickedNoButton = std::move(cancel);
    }
    TextDialog::Show(Callback{});
}

} // namespace Client::Framework
