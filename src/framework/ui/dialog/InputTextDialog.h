#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/dialog/YesNoDialog.h"

namespace Client::Framework {

/// A dialog with one line of text input, a decide and a cancel button.
class InputTextDialog : public YesNoDialog {
public:
    using TextCallback = Engine::Callback<void(const std::string&)>;

    InputTextDialog() = default;
    ~InputTextDialog() override = default;

    TextCallback onClickedDecide;
    Engine::Ref<Engine::InputField> inputField;
    /// Shows what was typed in the field.
    Engine::Ref<Engine::Text> inputTextField;
    /// The field's placeholder.
    Engine::Ref<Engine::Text> defaultTextField;

    using YesNoDialog::Show;
    /// Pre-fills the field, stores the decide callback (and the cancel one
    /// only when it is given) and opens.
    void Show(const std::string& defaultText, TextCallback onClickedDecide, Callback onClickedCancel);
    /// Writes the placeholder and the field's current text.
    void SetDefaultText(const std::string& defaultText);
    void SetTitle(const std::string& title);
    /// The typed text; when it is empty, the placeholder's text.
    std::string GetInputText();
    /// Bound to the field's change event; nothing to do.
    void OnTextChange();
    /// `onClickedDecide(GetInputText())`, then closes.
    void OnTextDecide();
    /// `onClickedNoButton`, then closes.
    void OnClickedCancel();
};

} // namespace Client::Framework
