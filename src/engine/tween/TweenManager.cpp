/*
 * Finds or makes the current world's manager, and steps, controls and removes its tweens. Loops
 * only mark tweens as killed; _Prune then takes them out and calls onKill, so removal happens in
 * one place. Loops that can run callbacks go by index, because a callback may add tweens and move
 * the vector's storage. Tweens that have a parent are passed over and leave the list at the next
 * prune.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

/// The world's manager, once found or made.
struct CachedManager {
    Ref<TweenManager> manager;
};

Ref<TweenManager>& _Cached()
{
    return World::Current().State<CachedManager>().manager;
}

} // namespace

TweenManager& TweenManager::Instance()
{
    World& world = World::Current();
    Ref<TweenManager>& cached = _Cached();
    // A reference that reads null leads to the search below, so a manager already present in the
    // world is adopted rather than doubled.
    if (TweenManager* live = cached.Get()) {
        return *live;
    }
    for (GameObject* object : world.Objects()) {
        if (auto* found = object->GetComponent<TweenManager>()) {
            cached = found;
            return *found;
        }
    }
    GameObject& object = world.CreateObject("TweenManager");
    object.DontDestroyOnLoad();
    TweenManager& manager = object.AddComponent<TweenManager>();
    cached = &manager;
    return manager;
}

bool TweenManager::HasInstance()
{
    // Tested before World::Current is called, so asking without a world simply gives false.
    if (!World::HasCurrent()) {
        return false;
    }
    World& world = World::Current();
    if (_Cached().Get()) {
        return true;
    }
    for (GameObject* object : world.Objects()) {
        if (object->GetComponent<TweenManager>()) {
            return true;
        }
    }
    return false;
}

void TweenManager::_Add(std::shared_ptr<Tween> tween)
{
    // Step compares this with the current frame: a tween added in frame 10 first moves in frame
    // 11.
    tween->createdFrame = Time::frameCount();
    tweens.push_back(std::move(tween));
}

void TweenManager::Update()
{
    Step(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime)
{
    // While this is set _Prune does nothing, so a callback that kills tweens through the manager
    // can't shift the entries under this loop.
    stepping = true;
    const int frame = Time::frameCount();
    // By index and up to the count at the start: callbacks may add tweens,
    // which wait for the next frame anyway.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens[i];
        if (tween.killed || tween.parent) {
            continue;
        }
        // Tested before the playing check, so a paused tween whose object is gone is removed too,
        // and before _Goto, which would write to that object.
        if (!tween.linkAlive()) {
            tween.killed = true;
            continue;
        }
        if (!tween.playing || tween.completed || tween.createdFrame == frame) {
            continue;
        }
        tween._Goto(tween.elapsedSeconds + static_cast<double>(tween.unscaled ? unscaledDeltaTime : deltaTime));
    }
    stepping = false;
    _Prune();
}

void TweenManager::_Prune()
{
    if (stepping) {
        return;
    }
    std::vector<std::shared_ptr<Tween>> removed;
    // The stable partition keeps the survivors in the order they were added, which is also the
    // order they are stepped in.
    auto keep = std::stable_partition(
        tweens.begin(), tweens.end(), [](const std::shared_ptr<Tween>& t) { return !t->killed && !t->parent; });
    std::move(keep, tweens.end(), std::back_inserter(removed));
    tweens.erase(keep, tweens.end());
    // After the list is consistent: a kill callback may start new tweens.
    for (auto& tween : removed) {
        // Tweens taken over by a sequence leave the list here as well, but they live on in it, so
        // only killed ones get the callback.
        if (tween->killed && tween->onKill) {
            tween->onKill();
        }
    }
}

void TweenManager::PauseAll()
{
    for (auto& tween : tweens) {
        if (!tween->parent) {
            tween->playing = false;
        }
    }
}

void TweenManager::PlayAll()
{
    for (auto& tween : tweens) {
        if (!tween->parent) {
            tween->playing = true;
        }
    }
}

void TweenManager::RestartAll(bool includeDelay)
{
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens[i];
        // Restart can render at once, so a tween whose object is gone must be left out.
        if (!tween.killed && !tween.parent && tween.linkAlive()) {
            tween.Restart(includeDelay);
        }
    }
}

void TweenManager::KillAll(bool complete)
{
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens[i];
        if (!tween.parent) {
            // A tween whose object is gone is killed without completing, since completing would
            // write the end value to that object.
            tween.Kill(complete && tween.linkAlive());
        }
    }
    _Prune();
}

int TweenManager::Kill(const Object& owner, bool complete)
{
    int killedCount = 0;
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens[i];
        // Leaving out killed tweens keeps the count to those ended by this call. The life test
        // also rules out a dead owner whose address a new object has taken over.
        if (!tween.killed && !tween.parent && tween.IsOwnedBy(owner) && tween.linkAlive()) {
            tween.Kill(complete);
            killedCount += 1;
        }
    }
    _Prune();
    return killedCount;
}

int TweenManager::ActiveCount() const
{
    // Killed tweens can stay in the list until the next prune, so its size may be too high.
    return static_cast<int>(std::count_if(
        tweens.begin(), tweens.end(), [](const std::shared_ptr<Tween>& t) { return !t->killed && !t->parent; }));
}

int TweenManager::PlayingCount() const
{
    return static_cast<int>(std::count_if(
        tweens.begin(), tweens.end(), [](const std::shared_ptr<Tween>& t) { return !t->parent && t->IsPlaying(); }));
}

} // namespace Engine
