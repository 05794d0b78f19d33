/*
 * Cross-fades between clips and polls for the end of the current one. A transition drops the old
 * end report; Update delivers the new one when the player no longer plays the current key, and
 * clears both report and key. Clip events take a separate path through OnAnimationEvent and are
 * routed by name.
 */
#include "framework/ui/observers/LegacyAnimationObserver.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/observers/ClipEventDispatch.h"

namespace Client::Framework {

Engine::Animation* LegacyAnimationObserver::animation()
{
    // Set even when nothing is found, so the search and its warning are not repeated on each
    // Update with a report pending.
    if (!lookedUp) {
        lookedUp = true;
        Engine::GameObject& object = cachedGameObject();
        // The object itself first, then its children.
        Engine::Animation* found = object.GetComponentInChildren<Engine::Animation>(true);
        _animation = found;
        if (!found) {
            Engine::Log::Warning("LegacyAnimationObserver: " + object.name + " has no Animation");
        }
    }
    return _animation.Get();
}

void LegacyAnimationObserver::_Keep(KeyFrameCallback keyFrameFunction, Callback completed)
{
    if (!keyFrameFunction.empty()) {
        keyFrameNotify = std::move(keyFrameFunction);
    }
    if (!completed.empty()) {
        onCompleted = std::move(completed);
    }
}

void LegacyAnimationObserver::PlayTransition(const std::string& key, bool force)
{
    if (!force && key == currentAnimationKey) {
        return;
    }
    // The replaced clip's report must not fire for the end of the new one. The early return above
    // leaves a pending report alone.
    onCompleted = nullptr;
    currentAnimationKey = key;
    if (Engine::Animation* player = animation()) {
        player->CrossFade(key);
    }
}

void LegacyAnimationObserver::PlayTransition(const std::string& key, Callback completed, bool force)
{
    // The transition has to come first because it clears onCompleted; storing the callback before
    // it would lose the new report.
    PlayTransition(key, force);
    _Keep(nullptr, std::move(completed));
}

void LegacyAnimationObserver::PlayTransition(
    const std::string& key, KeyFrameCallback keyFrameFunction, Callback completed, bool force)
{
    PlayTransition(key, force);
    _Keep(std::move(keyFrameFunction), std::move(completed));
}

void LegacyAnimationObserver::Update()
{
    // Without a pending report the key stays current even after its clip has ended, so playing the
    // same key again then needs force.
    if (!onCompleted || currentAnimationKey.empty()) {
        return;
    }
    Engine::Animation* player = animation();
    // A missing player counts as finished, so the report is still made on the next Update instead
    // of waiting forever.
    if (player && player->IsPlaying(currentAnimationKey)) {
        return;
    }
    // Forget the report before making it: the callback may well start the
    // next clip with a report of its own, which must survive.
    Callback completed = std::move(onCompleted);
    onCompleted = nullptr;
    // Cleared before the callback runs, so the callback can start the same key again without
    // force, and the key it sets is not wiped afterwards.
    currentAnimationKey.clear();
    Engine::Log::Info("AnimationEnd");
    completed();
}

void LegacyAnimationObserver::KeyFrame(const std::string& key)
{
    keyFrameNotify(key);
}

void LegacyAnimationObserver::AnimationEnd()
{
    Engine::Log::Info("AnimationEnd");
    if (onCompleted) {
        onCompleted();
    }
}

void LegacyAnimationObserver::PlaySE(const std::string& key)
{
    SoundManager::Instance().PlaySE(key, 0);
}

void LegacyAnimationObserver::ActiveFalse()
{
    SetActive(false);
}

void LegacyAnimationObserver::ActiveTrue()
{
    SetActive(true);
}

void LegacyAnimationObserver::OnAnimationEvent(const std::string& function, const std::string& stringParameter)
{
    if (!DispatchClipEvent(*this, function, stringParameter)) {
        Engine::Log::Warning("LegacyAnimationObserver: the clip event \"" + function + "\" of "
            + cachedGameObject().name + " has no receiver");
    }
}

} // namespace Client::Framework
