/*
 * Opens and closes a dialog by scaling it up from zero and back down, with the object active until
 * the closing tween ends.
 */
#include "framework/ui/dialog/DialogBase.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Client::Framework {

void DialogBase::Show(Callback callback)
{
    if (!callback.empty()) {
        onClosed = std::move(callback);
    }
    Engine::Transform& node = cachedTransform();
    node.localScale = Engine::Vector3(0.0f);
    cachedGameObject().SetActive(true);
    Engine::Tweens::Scale(node, 1.0f, openTime);
}

void DialogBase::Hide(Callback callback)
{
    if (!callback.empty()) {
        // Copied, not moved, because the completion action below needs the callback too.
        onClosed = callback;
    }
    Engine::Tweens::Scale(cachedTransform(), 0.0f, openTime)
        .OnComplete(Engine::Bind(this, [this, callback = std::move(callback)] {
            // Switched off before the callback runs, so a callback that shows this dialog again is
            // not undone.
            cachedGameObject().SetActive(false);
            callback();
        }));
}

bool DialogBase::IsActive()
{
    return cachedGameObject().activeSelf();
}

void DialogBase::OnClick()
{
    onClicked();
}

} // namespace Client::Framework
