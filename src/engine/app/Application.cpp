/*
 * Runs one game process from settings to exit code. Run settles the resource root, the settings
 * and the data folder, opens a Session with a window or headless parts, hooks drawing into the
 * world, loads the first scene and hands over to _Loop. The loop steps the world until quit is
 * set, the frame limit is reached or the platform's event pump returns false. The static calls
 * have no Application to work on, so they go through runState, which Run resets at its start and
 * whose platform pointer it clears before the session is destroyed.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/app/Gui.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/debugui/DebugUi.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ScenePass.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"

#ifndef CUBERUN_VERSION
// Used when the build defines no version of its own.
#define CUBERUN_VERSION "0.0.0"
#endif

namespace Engine {

namespace {

// What the static functions know of the current run. The platform pointer is borrowed from the
// Session and can be set even in a headless run, when a platform was created but found no display,
// so callers test both fields.
struct RunState {
    bool quit = false;
    int exitCode = 0;
    bool headless = true;
    SdlPlatform* platform = nullptr;
};

RunState runState;

LogFunction _EngineLog()
{
    // Any level other than Error or Warning is logged as Info.
    return [](int level, const std::string& message) {
        if (level == LogLevel::Error) {
            Log::Error(message);
        } else if (level == LogLevel::Warning) {
            Log::Warning(message);
        } else {
            Log::Info(message);
        }
    };
}

} // namespace

Application::Application(ApplicationOptions runOptions)
    : options(std::move(runOptions))
{
}

Application::~Application() = default;

void Application::Quit(int exitCode)
{
    // Only raises a flag: _Loop tests it before each frame, so the frame in progress finishes
    // first. A call made before Run is lost, because Run resets this state.
    runState.quit = true;
    runState.exitCode = exitCode;
}

std::string Application::version()
{
    return CUBERUN_VERSION;
}

std::string Application::systemLanguage()
{
    const std::string configured = Settings::GetString("systemLanguage");
    return configured.empty() ? SdlPlatform::SystemLanguage() : configured;
}

bool Application::isHeadless()
{
    return runState.headless;
}

void Application::SetFullScreen(bool on)
{
    if (runState.platform && !runState.headless && Platform::IsPhone()) {
        runState.platform->SetFullscreen(on);
    }
}

bool Application::OpenURL(const std::string& url)
{
    if (!runState.platform || runState.headless) {
        Log::Info("OpenURL (headless, not opened): " + url);
        return false;
    }
    return runState.platform->OpenURL(url);
}

namespace {

/// What one run of the game holds, declared in the order it must be torn
/// down in reverse: the world (and its players) first, then audio, the
/// renderer, and the platform that quits SDL last.
struct Session {
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<World> world;
    bool headless = true;

    // Runs on every return from Run once the session exists, including the one for a first scene
    // that fails to load.
    ~Session()
    {
        world.reset();
        Audio::Close();
        Haptics::Close();
        // Gui keeps a raw pointer to the renderer, so the targets are cleared before the renderer
        // and the window's platform go.
        Gui::SetTarget(nullptr);
        DebugUi::SetTarget(nullptr, nullptr);
        renderer.reset();
        platform.reset();
    }
};

/// A window with a GL renderer when there is a display, else headless with
/// the reason in the log.
void _OpenPlatform(Session& session, bool wantHeadless)
{
    session.headless = wantHeadless;
    if (!wantHeadless) {
        session.platform = std::make_unique<SdlPlatform>(_EngineLog());
        if (!session.platform->HasDisplay()) {
            Log::Warning("No display is available: running headless (no window, fixed step)");
            session.headless = true;
        } else if (Window* window = session.platform->OpenWindow()) {
            session.renderer = GlRenderer::Create(window, _EngineLog());
            if (!session.renderer) {
                Log::Warning("OpenGL 3.3 could not be started: running headless");
                // The platform object stays even though the run is now headless; only its window
                // is closed.
                session.platform->CloseWindow();
                session.headless = true;
            }
        } else {
            Log::Warning("The window could not be opened: running headless");
            session.headless = true;
        }
    }
    // Tests the session's flag, not the request, so each fallback above also ends up with a
    // renderer.
    if (session.headless) {
        session.renderer = std::make_unique<NullRenderer>();
    }
    // Headless runs play through SDL's dummy driver, so players still report
    // their playing state as in a window.
    Audio::Open(session.headless ? Audio::Output::Dummy : Audio::Output::Auto);
}

} // namespace

int Application::Run()
{
    runState = RunState{};
    if (!options.resourceDir.empty()) {
        // Comes before the settings are loaded, since their path is built from this root.
        Resources::SetRoot(options.resourceDir);
    }
    Settings::Load(Resources::Root() / "settings.json");
    if (options.developmentBuild) {
        // Applied after loading so that the option wins over the file, and before the value is
        // read below.
        Settings::Set("developmentBuild", *options.developmentBuild);
    }
    // A build that does not say is a release build: nothing of the debug
    // tools shows unless asked for.
    Log::SetDevelopmentBuild(Settings::GetBool("developmentBuild", false));
    Log::Info(Log::developmentBuild() ? "Development build" : "Release build");
    if (!options.dataDir.empty() && !DataFolder::SetRoot(options.dataDir)) {
        Log::Error("The data folder " + options.dataDir.string() + " cannot be used");
        return 2;
    }
    PlayerPrefs::Open(DataFolder::Root() / std::string(PlayerPrefs::FileName));
    Log::Info("Data folder: " + DataFolder::Root().string());

    // The hook list is reached without a World, so a static initialiser adds the poll once per
    // process; a second Run would otherwise poll twice a frame.
    static const bool pollingHooked = [] {
        World::AddFrameStartHook([] { WebRequest::PollAll(); });
        return true;
    }();
    (void)pollingHooked;

    Session session;
    _OpenPlatform(session, options.headless);
    if (session.headless) {
        // Makes headless time independent of the machine: each step is fixedDeltaTime, and _Loop
        // neither measures nor sleeps.
        options.fixedStep = true;
    }
    runState.headless = session.headless;
    runState.platform = session.platform.get();
    session.world = std::make_unique<World>();
    World& world = *session.world;
    Renderer& renderer = *session.renderer;

    Gui::SetTarget(&renderer);
    DebugUi::SetTarget(&renderer, session.platform ? session.platform->window() : nullptr);
    ScenePass scenePass;
    // Headless, the software picture costs milliseconds a frame: only the
    // frame whose picture is kept is drawn (every frame when that is the
    // last of an open-ended run); the others are only counted.
    auto* software = dynamic_cast<NullRenderer*>(&renderer);
    // Zero matches no frame, as `rendered` is 1 at the first test. With a path, screenshotFrame -1
    // and frames 120 this gives 120; with frames -1 it gives -1, which draws every frame.
    const int pictureFrame = options.screenshotPath.empty() ? 0
        : options.screenshotFrame > 0                       ? options.screenshotFrame
                                                            : options.frames;
    world.SetRenderHook([&world, &renderer, &scenePass, software, pictureFrame, rendered = 0]() mutable {
        ++rendered;
        if (software) {
            software->SetRasterised(pictureFrame < 0 || rendered == pictureFrame);
        }
        renderer.BeginFrame(Color::Black());
        // The scene is drawn before the GUI pass so that the GUI lies on top.
        scenePass.Draw(renderer);
        world.RunGuiPass();
        renderer.EndFrame();
    });
    if (session.platform) {
        session.platform->SetPauseCallback([&world](bool paused) { world.SetApplicationPaused(paused); });
    }
    if (!world.LoadSceneImmediately(options.firstScene)) {
        runState.platform = nullptr;
        return 2;
    }

    const int frames = _Loop(session.platform.get(), world, renderer);
    // With a negative screenshotFrame the last frame is known only once the loop has ended, so the
    // picture is taken here, while the renderer still exists.
    if (!options.screenshotPath.empty() && options.screenshotFrame < 0) {
        _SaveScreenshot(renderer);
    }
    PlayerPrefs::Close(); // saves
    // The session dies when this function returns; clearing the pointer first makes later static
    // calls find null and not a destroyed platform.
    runState.platform = nullptr;
    Log::Info("Frames run: " + std::to_string(frames));
    return runState.exitCode;
}

int Application::_Loop(SdlPlatform* platform, World& world, Renderer& renderer)
{
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frame = 0;
    // A limit of 0 runs no frame, and a quit raised while the first scene loads ends the run
    // before its first step.
    while (!runState.quit && (options.frames < 0 || frame < options.frames)) {
        if (platform && !runState.headless && !platform->PumpEvents()) {
            break;
        }
        const auto now = Clock::now();
        float dt = options.fixedDeltaTime;
        // A stall of 2 seconds gives a step of 0.1; the other 1.9 are dropped, not caught up,
        // because `last` still moves to `now`.
        if (!options.fixedStep) {
            // A long stall (a breakpoint, a dragged window) must not turn
            // into one giant step.
            dt = std::min(std::chrono::duration<float>(now - last).count(), 1.0f / 10.0f);
        }
        last = now;
        world.Step(dt);
        frame += 1;
        // `frame` was just raised, so the first step is frame 1. The run goes on after the picture
        // is written.
        if (!options.screenshotPath.empty() && frame == options.screenshotFrame) {
            _SaveScreenshot(renderer);
        }
        // The wait counts from the start of the frame, so work is included: at a target of 60, a
        // frame that took 5 ms sleeps about 11.7 ms, and one longer than 16.7 ms does not sleep.
        // The test for a positive rate also keeps the division valid.
        if (!runState.headless && !options.fixedStep && Time::targetFrameRate() > 0) {
            std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / Time::targetFrameRate()));
        }
    }
    return frame;
}

void Application::_SaveScreenshot(Renderer& renderer)
{
    // A failed write is only logged; the exit code stays as it was.
    if (renderer.SavePng(options.screenshotPath)) {
        Log::Info("Screenshot written: " + options.screenshotPath.string());
    } else {
        Log::Error("Screenshot could not be written: " + options.screenshotPath.string());
    }
}

} // namespace Engine
