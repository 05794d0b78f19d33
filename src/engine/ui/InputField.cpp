/*
 * Turns typed characters into a filtered, length-limited string and reports its changes while the
 * field has focus. A pointer press focuses the field, after which Update applies the frame's typed
 * text to a copy of the value and announces the result once if it differs. SetText goes through
 * the same filter, counting from zero. Losing interactability, a selection elsewhere or Return
 * ends the edit, and _Show brings the text and placeholder components in line with the value.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace Engine {

// Counts code points, not bytes, and of the typed ones just those kept: with a limit of 5 and 3
// already there, "abcd" adds "ab".
std::string InputField::_Filter(const std::string& typed, std::size_t existing) const
{
    std::string kept;
    std::size_t count = existing;
    for (char32_t c : Utf8::Decode(typed)) {
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) {
            break;
        }
        // Control characters never become text (the edit keys are handled
        // before filtering).
        if (c < 0x20 || c == 0x7F) {
            continue;
        }
        bool allowed = true;
        switch (contentType) {
        case ContentType::Standard:
            break;
        case ContentType::IntegerNumber:
            // The minus sign passes just as the first kept character: into an empty field "a-5"
            // gives "-5", as the rejected "a" leaves the count at 0.
            allowed = (c >= U'0' && c <= U'9') || (c == U'-' && count == 0);
            break;
        case ContentType::Alphanumeric:
            allowed = (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
            break;
        }
        if (allowed) {
            Utf8::Append(kept, c);
            ++count;
        }
    }
    return kept;
}

void InputField::SetText(const std::string& newText)
{
    const std::string filtered = _Filter(newText, 0);
    if (filtered == value) {
        _Show();
        return;
    }
    value = filtered;
    _Show();
    onValueChanged.Invoke(value);
}

void InputField::ActivateInputField()
{
    if (!IsInteractable()) {
        return;
    }
    focused = true;
    focusFrame = Time::frameCount();
    if (EventSystem* system = EventSystem::current()) {
        system->SetSelectedGameObject(&gameObject());
    }
}

void InputField::DeactivateInputField()
{
    if (!focused) {
        return;
    }
    // Cleared before the event, so a listener that calls this method again does not raise
    // onEndEdit twice.
    focused = false;
    onEndEdit.Invoke(value);
}

void InputField::Update()
{
    Selectable::Update();
    if (!focused) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // A press on anything else took the selection away.
    EventSystem* system = EventSystem::current();
    if (system != nullptr && system->currentSelectedGameObject() != &gameObject() && focusFrame != Time::frameCount()) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = Input::inputString();
    if (!typed.empty()) {
        std::string edited = value;
        bool finished = false;
        std::string run;
        // A backspace has to act on text already filtered: with "12" and a limit of 3, typing
        // "3\b4" in one frame goes "123", "12", "124".
        const auto flushRun = [&] {
            if (!run.empty()) {
                edited += _Filter(run, Utf8::Length(edited));
                run.clear();
            }
        };
        for (char32_t c : Utf8::Decode(typed)) {
            if (c == U'\b') {
                flushRun();
                edited = Utf8::DropLast(edited);
            } else if (c == U'\n' || c == U'\r') {
                // Whatever follows the line break in this frame's input is dropped; the run before
                // it is still flushed below.
                finished = true;
                break;
            } else {
                Utf8::Append(run, c);
            }
        }
        flushRun();
        if (edited != value) {
            value = edited;
            _Show();
            onValueChanged.Invoke(value);
        }
        if (finished) {
            DeactivateInputField();
            return;
        }
    }
    if (Input::GetKeyDown(Input::Key::Return)) {
        DeactivateInputField();
    }
}

void InputField::LateUpdate()
{
    _Show();
}

void InputField::_Show()
{
    if (Text* shown = textComponent.Get()) {
        shown->text = value;
    }
    if (Graphic* hint = placeholder.Get()) {
        hint->enabled = value.empty();
    }
}

bool InputField::HandlesPointerEvent(Type type) const
{
    return type == Type::PointerClick || Selectable::HandlesPointerEvent(type);
}

void InputField::OnPointerEvent(Type type, PointerEventData& eventData)
{
    Selectable::OnPointerEvent(type, eventData);
    if (type == Type::PointerDown) {
        ActivateInputField();
    }
}

} // namespace Engine
