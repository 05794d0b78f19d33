#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Window.h"
#include "engine/render/LogFunction.h"

union SDL_Event;

namespace Engine {

/// SDL brought up for the game: video and events, the window, and the
/// event pump that feeds `Engine::Input`. Quits SDL when destroyed.
///
/// Without a usable video driver (no DISPLAY, for one) it still starts, with
/// only events, and `HasDisplay()` is false so the caller runs headless.
class SdlPlatform final {
public:
    using PauseCallback = std::function<void(bool paused)>;

    explicit SdlPlatform(LogFunction log = DefaultLogFunction());
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    SdlPlatform(SdlPlatform&&) = delete;
    SdlPlatform& operator=(SdlPlatform&&) = delete;
    ~SdlPlatform();

    /// SDL's video driver is up, so a window can be tried.
    bool HasDisplay() const { return hasDisplay; }

    /// Opens the game window (see Window::Open); null when there is no
    /// display or the window cannot be made. Replaces an open window.
    Window* OpenWindow(const Window::Options& options = {});
    /// The open window, or null.
    Window* window() const { return gameWindow.get(); }
    /// Closes the window (destroy the GL renderer first).
    void CloseWindow();
    /// Full screen on or off; false without a window or when refused.
    bool SetFullscreen(bool fullscreen);

    /// Handles every pending SDL event: input goes to `Engine::Input` in
    /// design pixels (bottom-left origin, y up, letterbox bars taken out),
    /// pause and resume go to the pause callback, a quit request is kept.
    /// Returns false once quitting has been requested.
    bool PumpEvents();
    /// Handles one SDL event as PumpEvents does.
    void HandleEvent(const SDL_Event& event);
    bool quitRequested() const { return quitting; }

    /// Called with true when the application goes to the background or its
    /// window is minimised, and with false when it comes back; only changes
    /// are reported.
    void SetPauseCallback(PauseCallback callback) { onPause = std::move(callback); }
    bool paused() const { return isPaused; }

    /// The user's preferred language as "ja", "en", "ko", "zh-Hans",
    /// "zh-Hant" or another language code; "en" when the system names none.
    static std::string SystemLanguage();
    /// The language code for one locale entry (language, and country or
    /// region, either may be empty), as SystemLanguage reports it.
    static std::string LanguageFromLocale(std::string_view language, std::string_view country);
    /// Opens `url` in the system browser; false for an empty address or
    /// when the system cannot open it.
    bool OpenURL(const std::string& url);

private:
    void _SetPaused(bool paused);
    glm::vec2 _ToDesign(float windowX, float windowY) const;
    int _FingerSlot(std::int64_t sdlFinger, bool release);

    LogFunction log;
    std::uint32_t initialisedSystems = 0;
    bool hasDisplay = false;
    std::unique_ptr<Window> gameWindow;
    PauseCallback onPause = [](bool) {};
    bool isPaused = false;
    bool quitting = false;
    /// SDL finger ids are arbitrary 64-bit values; the game sees small ids
    /// given out in order of touch-down, like a phone reports them.
    std::map<std::int64_t, int> fingerSlots;
};

} // namespace Engine
