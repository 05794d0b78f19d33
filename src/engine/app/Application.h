#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class Renderer;
class SdlPlatform;
class World;

/// How the game process runs (filled from the command line).
struct ApplicationOptions {
    /// No window: null renderer, dummy audio, fixed step.
    bool headless = false;
    /// Step the clock by `fixedDeltaTime` every frame instead of measuring.
    bool fixedStep = false;
    float fixedDeltaTime = 1.0f / 60.0f;
    /// Stop after this many frames; negative runs until quit.
    int frames = -1;
    /// The persistent data folder; empty: the default per-user folder.
    std::filesystem::path dataDir;
    /// The packaged resource folder.
    std::filesystem::path resourceDir;
    /// The scene loaded first.
    std::string firstScene = "BootScene";
    /// Write the frame `screenshotFrame` (the last one when negative) as PNG.
    std::filesystem::path screenshotPath;
    int screenshotFrame = -1;
    /// Overrides the settings' "developmentBuild" when given.
    std::optional<bool> developmentBuild;
};

/// The game process: the platform (window or headless), the renderer, the
/// world and the frame loop.
class Application final {
public:
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Runs frames until quit or the frame limit; returns the exit code.
    int Run();

    /// Ends the loop after the current frame (with `exitCode`).
    static void Quit(int exitCode = 0);
    /// The application version ("0.1.0").
    static std::string version();
    /// The language of the system ("ja", "en", "ko", "zh-Hans", "zh-Hant"),
    /// or the "systemLanguage" setting when it is given.
    static std::string systemLanguage();
    /// Whether this process runs without a window.
    static bool isHeadless();
    /// Full screen as a phone game asks for it. On desktop the window keeps
    /// the size the player gave it.
    static void SetFullScreen(bool on);
    /// Opens an address in the system browser (false headless or on failure).
    static bool OpenURL(const std::string& url);

private:
    int _Loop(SdlPlatform* platform, World& world, Renderer& renderer);
    void _SaveScreenshot(Renderer& renderer);

    ApplicationOptions options;
};

} // namespace Engine
