/*
 * Opens a text dialog in two steps, because the panel can be fitted only after the new texts have
 * been laid out. Show stores the closed callback, activates the object and starts a task that
 * waits a frame, resizes the panel and plays the opening animation.
 */
#include "framework/ui/dialog/TextDialog.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Client::Framework {

void TextDialog::Show(const std::string& title, const std::string& message, Callback callback)
{
    SetText(title, message);
    Show(std::move(callback));
}

void TextDialog::Show(Callback callback)
{
    _KeepOnClosed(std::move(callback));
    cachedGameObject().SetActive(true);
    StartTask(_OpenAfterLayout());
}

Engine::Task TextDialog::_OpenAfterLayout()
{
    // Snapshot to compare after the wait; a different count means another state was played in
    // between.
    const int before = playedStates;
    // The texts written just now are laid out by the next frame.
    co_await Engine::NextFrame();
    if (playedStates != before) {
        // Closed (or opened again) in the meantime: opening now would undo
        // the close and leave the dialog up.
        co_return;
    }
    UpdateSize();
    _PlayState(openAnimation, nullptr);
}

void TextDialog::SetText(const std::string& title, const std::string& message)
{
    if (Engine::Text* titleComponent = titleText.Get()) {
        titleComponent->text = title;
    }
    if (Engine::Text* messageComponent = messageText.Get()) {
        messageComponent->text = message;
    }
}

void TextDialog::UpdateSize()
{
    Engine::Text* message = messageText.Get();
    Engine::RectTransform* panel = dialog.Get();
    if (!message || !panel) {
        return;
    }
    const float titleMeasured = titleText ? titleText->rectTransform().rect().height : 0.0f;
    const float messageMeasured = message->rectTransform().rect().height;
    // With the default paddings, a title of 30 and a message of 80 give 30 + 20 + 80 + 40 + 100 =
    // 270. Without a title text its measured part is 0, but titleHeight still counts, giving 240.
    const float height = titleMeasured + static_cast<float>(titleHeight) + messageMeasured
        + static_cast<float>(messagePaddingHeight) + static_cast<float>(buttonHeight);
    panel->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

void TextDialog::SetTextAnchor(Engine::Text::Alignment anchor)
{
    if (Engine::Text* message = messageText.Get()) {
        message->alignment = anchor;
    }
}

void TextDialog::SetTextSize(int size)
{
    if (Engine::Text* message = messageText.Get()) {
        message->fontSize = size;
    }
}

void TextDialog::OnClick()
{
    AnimationDialog::OnClick();
    // Null keeps the closed callback stored by Show, through which an OK request gets its answer.
    Hide(nullptr);
}

} // namespace Client::Framework
