#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/dialog/AnimationDialog.h"

namespace Client::Framework {

/// A dialog with a title, a message and one button; its panel's height is
/// fitted to the laid-out texts each time it opens.
class TextDialog : public AnimationDialog {
public:
    TextDialog() = default;
    ~TextDialog() override = default;

    /// The panel whose height follows the texts.
    Engine::Ref<Engine::RectTransform> dialog;
    /// Either may be absent in a layout.
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> messageText;
    /// Layout units added to the measured text heights.
    int titleHeight = 20;
    int messagePaddingHeight = 40;
    int buttonHeight = 100;

    using AnimationDialog::Show;
    /// `SetText`, then `Show(onClosed)`.
    void Show(const std::string& title, const std::string& message, Callback onClosed);
    /// Switches the object on and, one frame later (once the new texts are
    /// laid out), fits the panel and plays `openAnimation`. No sound and no
    /// `onOpened` on this path.
    void Show(Callback onClosed) override;
    /// Writes each text where its component exists.
    void SetText(const std::string& title, const std::string& message);
    /// Panel height = title height + `titleHeight` + message height +
    /// `messagePaddingHeight` + `buttonHeight`; nothing without a message
    /// text.
    void UpdateSize();
    void SetTextAnchor(Engine::Text::Alignment anchor);
    void SetTextSize(int size);
    /// `onClicked`, then `Hide(null)`.
    void OnClick() override;

private:
    Engine::Task _OpenAfterLayout();
};

} // namespace Client::Framework
