/*
 * Adds text entry to the two-button dialog. Show fills in the default text and stores the
 * callbacks before opening; the decide and cancel handlers then run their callback first and start
 * the close afterwards, so a callback runs before Hide is called.
 */
#include "framework/ui/dialog/InputTextDialog.h"

#include <utility>

#include "engine/core/Log.h"

namespace Client::Framework {

void InputTextDialog::Show(const std::string& defaultText, TextCallback decide, Callback onClickedCancel)
{
    SetDefaultText(defaultText);
    onClickedDecide = std::move(decide);
    // Null keeps the cancel callback already stored, which lets DialogManager set it before
    // calling Show.
    if (!onClickedCancel.empty()) {
        onClickedNoButton = std::move(onClickedCancel);
    }
    TextDialog::Show(Callback{});
}

void InputTextDialog::SetDefaultText(const std::string& defaultText)
{
    if (Engine::Text* placeholder = defaultTextField.Get()) {
        placeholder->text = defaultText;
    }
    // The input field takes precedence; the plain text is written only without one, and
    // GetInputText reads in the same order.
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText(defaultText);
    } else if (Engine::Text* typed = inputTextField.Get()) {
        typed->text = defaultText;
    }
}

void InputTextDialog::SetTitle(const std::string& title)
{
    if (Engine::Text* titleComponent = titleText.Get()) {
        titleComponent->text = title;
    }
}

std::string InputTextDialog::GetInputText()
{
    std::string typed;
    if (Engine::InputField* field = inputField.Get()) {
        typed = field->text();
    } else if (Engine::Text* shown = inputTextField.Get()) {
        typed = shown->text;
    }
    // With the default "abc", clearing the field still yields "abc"; the result is empty only if
    // the placeholder is empty or absent too.
    if (typed.empty() && defaultTextField) {
        return defaultTextField->text;
    }
    return typed;
}

void InputTextDialog::OnTextChange() { }

void InputTextDialog::OnTextDecide()
{
    const std::string entered = GetInputText();
    if (entered.empty()) {
        // Allowed, but callers that need a text must check for it.
        Engine::Log::Warning("InputTextDialog: " + cachedGameObject().name + " was decided with an empty text");
    }
    if (onClickedDecide) {
        // Called through a local copy, so the callback may replace onClickedDecide while it runs.
        TextCallback decide = onClickedDecide;
        decide(entered);
    }
    Hide(nullptr);
}

void InputTextDialog::OnClickedCancel()
{
    if (onClickedNoButton) {
        Callback cancel = onClickedNoButton;
        cancel();
    }
    Hide(nullptr);
}

} // namespace Client::Framework
