/*
 * Drives an animator by trigger or by direct state entry and hands its clip events to stored
 * callbacks. Both ways of playing record the current key, but only PlayTransition compares against
 * it, so Play restarts a state that is already current. Events come in through OnAnimationEvent,
 * which routes them by name to the handlers here.
 */
#include "framework/ui/observers/AnimationObserver.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/observers/ClipEventDispatch.h"

namespace Client::Framework {

Engine::Animator* AnimationObserver::animator()
{
    // The flag, not the pointer, marks the search as done, so a missing animator is searched for
    // and logged only once.
    if (!lookedUp) {
        lookedUp = true;
        Engine::GameObject& object = cachedGameObject();
        // The object itself first, then its children.
        Engine::Animator* found = object.GetComponentInChildren<Engine::Animator>(true);
        _animator = found;
        if (!found) {
            Engine::Log::Warning("AnimationObserver: " + object.name + " has no Animator");
        }
    }
    return _animator.Get();
}

void AnimationObserver::_Keep(KeyFrameCallback keyFrameFunction, Callback completed)
{
    if (!keyFrameFunction.empty()) {
        keyFrameNotify = std::move(keyFrameFunction);
    }
    if (!completed.empty()) {
        onCompleted = std::move(completed);
    }
}

void AnimationObserver::PlayTransition(const std::string& key, bool force)
{
    if (!force && key == currentAnimationKey) {
        return;
    }
    Engine::Animator* player = animator();
    // Withdraws the previous trigger first, so that a request not yet taken up does not compete
    // with the new one.
    if (player && !currentAnimationKey.empty()) {
        player->ResetTrigger(currentAnimationKey);
    }
    currentAnimationKey = key;
    if (player) {
        player->SetTrigger(key);
    }
}

void AnimationObserver::PlayTransition(const std::string& key, Callback completed, bool force)
{
    // Stored before the transition, so a new callback takes effect even when the key is already
    // current and no trigger is set.
    _Keep(nullptr, std::move(completed));
    PlayTransition(key, force);
}

void AnimationObserver::PlayTransition(
    const std::string& key, KeyFrameCallback keyFrameFunction, Callback completed, bool force)
{
    _Keep(std::move(keyFrameFunction), std::move(completed));
    PlayTransition(key, force);
}

void AnimationObserver::Play(const std::string& key)
{
    currentAnimationKey = key;
    if (Engine::Animator* player = animator()) {
        player->Play(key, 0, 0.0f);
    }
}

void AnimationObserver::Play(const std::string& key, Callback completed)
{
    _Keep(nullptr, std::move(completed));
    Play(key);
}

void AnimationObserver::Play(const std::string& key, KeyFrameCallback keyFrameFunction, Callback completed)
{
    _Keep(std::move(keyFrameFunction), std::move(completed));
    Play(key);
}

void AnimationObserver::KeyFrame(const std::string& key)
{
    keyFrameNotify(key);
}

void AnimationObserver::AnimationEnd()
{
    // Since the callback stays set, the end of a later clip reports to it too, unless a new one
    // has been given by then.
    onCompleted();
}

void AnimationObserver::PlaySE(const std::string& key)
{
    SoundManager::Instance().PlaySE(key, 0);
}

void AnimationObserver::ActiveFalse()
{
    SetActive(false);
}

void AnimationObserver::ActiveTrue()
{
    SetActive(true);
}

void AnimationObserver::OnAnimationEvent(const std::string& function, const std::string& stringParameter)
{
    // An event "PlaySE" with the parameter "hit" ends up in PlaySE("hit"); names must match
    // exactly, including case.
    if (!DispatchClipEvent(*this, function, stringParameter)) {
        Engine::Log::Warning("AnimationObserver: the clip event \"" + function + "\" of " + cachedGameObject().name
            + " has no receiver");
    }
}

} // namespace Client::Framework
