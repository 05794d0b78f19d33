#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/dialog/TextDialog.h"

namespace Client::Framework {

/// Shows the one-time password of an account transfer.
class DeviceChangeShowPasswordDialog final : public TextDialog {
public:
    Engine::Ref<Engine::Text> passwordText;

    using TextDialog::Show;
    /// Writes the password, fits the panel and opens.
    void Show(const std::string& password, Callback onClosed);
};

} // namespace Client::Framework
