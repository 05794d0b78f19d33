/*
 * Connects a scene's root object to the process start-up: Start hands Boot a callback, and when it
 * fires the game's first hook, the user-level set-up and the scene's own Initialize run in turn.
 * OnUpdate waits for started, which is set at the end of that callback. Pause and resume also pass
 * through here, stopping and restarting the tweens before the scene's own hooks are called.
 */
#include "framework/scene/SceneBase.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "framework/ads/Ads.h"
#include "framework/ads/analytics/TenjinManager.h"
#include "framework/data/LocalizeManager.h"
#include "framework/native/NativeDialogManager.h"
#include "framework/scene/Boot.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/InGameNativeDialogHost.h"

namespace Client::Framework {

namespace {
SceneBase::StartupHooks& _Hooks()
{
    // A function-local static is built on first use, so setting the hooks does not depend on the
    // order of static initialization.
    static SceneBase::StartupHooks hooks;
    return hooks;
}
} // namespace

void SceneBase::SetStartupHooks(StartupHooks hooks)
{
    _Hooks() = std::move(hooks);
}

SceneBase::StartupHooks& SceneBase::startupHooks()
{
    return _Hooks();
}

void SceneBase::Start()
{
    _Initalize();
}

void SceneBase::Update()
{
    if (initalized && started) {
        OnUpdate();
    }
}

void SceneBase::_Initalize()
{
    // The start-up may finish frames later (master data arrives through
    // callbacks); a scene gone by then is not called.
    Boot::Instance().Initialize(_Hooks().bundleId, Engine::Bind(this, [this] {
        BootFirstInitalize();
        BootInitalize();
        Engine::Log::Info("SceneBase [Initialized]");
        Initialize();
        // Comes last so that OnUpdate and the resume path stay off until Initialize has returned.
        started = true;
    }));
}

void SceneBase::Initialize()
{
    Engine::Log::Info("SceneBase.Initalize");
    SystemBehaviour::Initialize();
}

void SceneBase::BootFirstInitalize()
{
    // Calling an empty std::function throws, so a hook the game did not install is skipped.
    if (_Hooks().bootFirstInitalize) {
        _Hooks().bootFirstInitalize();
    }
}

void SceneBase::BootInitalize()
{
    if (initalized) {
        return;
    }
    Engine::Time::SetTargetFrameRate(60);
    Engine::TweenManager::Instance(); // default settings
    Localizations::LocalizeManager::Instance().Initialize();
    TenjinManager::Instance().Initialize();
    Ads::Initialize();
    // Native dialogs show in the game itself on this platform.
    NativeDialogManager::Instance().SetHost(std::make_unique<InGameNativeDialogHost>());
    // The user data: the sound volumes load themselves, then the game's own
    // keys.
    SoundManager::Instance().volume.Initialize();
    if (_Hooks().initalizeUserData) {
        _Hooks().initalizeUserData();
    }
    initalized = true;
}

void SceneBase::OnApplicationPause(bool paused)
{
    if (paused) {
        if (Engine::TweenManager::HasInstance()) {
            Engine::TweenManager::Instance().PauseAll();
        }
        OnSuspend();
        return;
    }
    // A resume during the start-up is dropped, because OnResume would run before Initialize.
    // OnSuspend has no such check, so an override must cope with a scene that is not yet
    // initialized.
    if (!started) {
        return;
    }
    if (Engine::TweenManager::HasInstance()) {
        Engine::TweenManager::Instance().RestartAll(true);
    }
    Boot::Instance().Resume({this, &SceneBase::OnResume});
}

} // namespace Client::Framework
