#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

/// A one-line text entry.
///
/// A click focuses it; while focused the text typed each frame
/// (`Input::inputString()`) is appended, a backspace character ("\b")
/// deletes the last character, and Return (the key, or "\n" / "\r" in the
/// typed text) or a press elsewhere ends the edit with `onEndEdit`. The
/// placeholder shows while the text is empty.
class InputField final : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric };

    /// Shows the text (set by the layout).
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Most characters (code points) kept; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    /// Replaces the text (filtered by the content type, cut to the limit);
    /// `onValueChanged` when it changed.
    void SetText(const std::string& newText);

    bool isFocused() const { return focused; }
    void ActivateInputField();
    /// Ends the edit, with `onEndEdit` when it was focused.
    void DeactivateInputField();

    void Update() override;
    void LateUpdate() override;
    bool HandlesPointerEvent(Type type) const override;
    void OnPointerEvent(Type type, PointerEventData& eventData) override;

private:
    std::string _Filter(const std::string& typed, std::size_t existing) const;
    void _Show();

    std::string value;
    bool focused = false;
    /// Focus taken this frame: the typing of this frame still counts, the
    /// press that focused it does not end the edit.
    int focusFrame = -1;
};

} // namespace Engine
