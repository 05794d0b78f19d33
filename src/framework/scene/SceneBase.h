#pragma once

#include <functional>
#include <string>

#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Base of every scene's root object. Its start hook runs the process
/// start-up (`Boot`) and then the scene's own `Initialize`; per-frame work
/// (`OnUpdate`) runs only once both are done.
class SceneBase : public SystemBehaviour {
public:
    /// The game's own parts of the start-up, installed once by the game
    /// before the first scene starts: the first-launch defaults (run at
    /// every scene start) and the migration of older user data (once per
    /// process). The framework owns the order; the game owns the keys.
    struct StartupHooks {
        std::string bundleId;
        std::function<void()> bootFirstInitalize;
        std::function<void()> initalizeUserData;
    };
    static void SetStartupHooks(StartupHooks hooks);
    static StartupHooks& startupHooks();

    /// The once-per-game user-level set-up has run (the current world's, so
    /// a fresh world runs it again).
    static bool& initalized();
    /// This scene's own `Initialize` has run.
    bool started = false;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Initialize() override;
    virtual void OnUpdate() { }
    virtual void OnSuspend() { }
    virtual void OnResume() { }

protected:
    void _Initalize();
    void BootFirstInitalize();
    void BootInitalize();
};

} // namespace Client::Framework
