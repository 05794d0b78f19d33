/*
 * Fills in the password, then sizes and opens the dialog.
 */
#include "framework/ui/dialog/DeviceChangeShowPasswordDialog.h"

#include <utility>

namespace Client::Framework {

void DeviceChangeShowPasswordDialog::Show(const std::string& password, Callback callback)
{
    // A layout without this text still opens, just without the password.
    if (Engine::Text* shown = passwordText.Get()) {
        shown->text = password;
    }
    UpdateSize();
    TextDialog::Show(std::move(callback));
}

} // namespace Client::Framework
