#include "framework/ui/dialog/AnimationDialog.h"

#include <memory>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/sound/SoundManager.h"

namespace Client::Framework {

void AnimationDialog::Open()
{
    Show(nullptr);
}

void AnimationDialog::Close()
{
    Hide(nullptr);
}

void AnimationDialog::Show(Callback callback)
{
    Show(openAnimation, std::move(callback));
}

void AnimationDialog::Show(const std::string& dialogAnimationName, Callback callback)
{
    _KeepOnClosed(std::move(callback));
    cachedGameObject().SetActive(true);
    _PlaySound(3);
    _PlayState(dialogAnimationName, {this, [this] { onOpened(); }});
}

void AnimationDialog::Hide(Callback onclosed)
{
    _KeepOnClosed(std::move(onclosed));
    _PlaySound(0);
    _PlayState(closeAnimation, Engine::Bind(this, [this] {
        cachedGameObject().SetActive(false);
        // A copy: the close action may open this dialog again and replace it.
        Callback closed = onClosed;
        closed();
    }));
}

bool AnimationDialog::IsActive()
{
    return cachedGameObject().activeSelf();
}

void AnimationDialog::OnClick()
{
    onClicked();
}

void AnimationDialog::_KeepOnClosed(Callback callback)
{
    if (!callback.empty()) {
        onClosed = std::move(callback);
    }
}

void AnimationDialog::_PlaySound(int intervalFrame)
{
    if (!animationSE.empty()) {
        SoundManager::Instance().PlaySE(animationSE, intervalFrame);
    }
}

void AnimationDialog::_PlayState(const std::string& state, Callback completed)
{
    ++playedStates;
    // The observer keeps its completion action after it fired, and a clip
    // may report its end more than once; each play answers once.
    auto done = std::make_shared<bool>(false);
    Callback once = Engine::Bind(this, [done, completed = std::move(completed)] {
        if (!*done) {
            *done = true;
            completed();
        }
    });
    if (!cachedGameObject().activeInHierarchy()) {
        // A switched-off animator never plays, so nothing would ever end.
        once();
        return;
    }
    AnimationObserver* observer = animation.Get();
    Engine::Animator* player = observer ? observer->animator() : nullptr;
    if (!player || !player->HasState(state)) {
        Engine::Log::Warning(
            "AnimationDialog: " + cachedGameObject().name + " cannot play [" + state + "]; it is taken as finished");
        once();
        return;
    }
    observer->Play(state, std::move(once));
}

} // namespace Client::Framework
