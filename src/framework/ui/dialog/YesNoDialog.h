#pragma once

#include <string>

#include "framework/ui/dialog/TextDialog.h"

namespace Client::Framework {

/// A text dialog with two buttons. The buttons do not close it: the
/// callbacks decide.
class YesNoDialog : public TextDialog {
public:
    YesNoDialog() = default;
    ~YesNoDialog() override = default;

    Callback onClickedYesButton;
    Callback onClickedNoButton;

    using TextDialog::Show;
    /// Stores both callbacks (null included), writes the texts and opens.
    void Show(const std::string& title, const std::string& message, Callback onClickedYes, Callback onClickedNo);
    /// Calls the stored yes callback when there is one.
    void OnClickedYes();
    /// Calls the stored no callback when there is one.
    void OnClickedNo();
};

} // namespace Client::Framework
