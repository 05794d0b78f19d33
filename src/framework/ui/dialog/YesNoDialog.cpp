/*
 * Stores a callback for each button before opening and runs it on the press through a local copy,
 * so a callback may replace the stored one, for instance by showing the dialog again.
 */
#include "framework/ui/dialog/YesNoDialog.h"

#include <utility>

namespace Client::Framework {

void YesNoDialog::Show(
    const std::string& title, const std::string& message, Callback onClickedYes, Callback onClickedNo)
{
    onClickedYesButton = std::move(onClickedYes);
    onClickedNoButton = std::move(onClickedNo);
    SetText(title, message);
    TextDialog::Show(Callback{});
}

void YesNoDialog::OnClickedYes()
{
    if (onClickedYesButton) {
        Callback yes = onClickedYesButton;
        yes();
    }
}

void YesNoDialog::OnClickedNo()
{
    if (onClickedNoButton) {
        Callback no = onClickedNoButton;
        no();
    }
}

} // namespace Client::Framework
