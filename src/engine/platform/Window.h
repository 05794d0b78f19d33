#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Letterbox.h"
#include "engine/render/LogFunction.h"
#include "engine/render/RenderSurface.h"

struct SDL_Window;

namespace Engine {

/// The game's window with its OpenGL 3.3 core context (vsync on). It shows
/// the design screen scaled to fit, so any size and aspect works.
class Window final : public RenderSurface {
public:
    struct Options {
        std::string title = "Cuberun";
        int width = 450;
        int height = 800;
        /// Tests open windows nobody needs to see.
        bool hidden = false;
    };

    /// Opens the window and makes its context current. Returns null, with
    /// the reason logged, when the window or the context cannot be made.
    /// SDL's video subsystem must be up (see SdlPlatform).
    static std::unique_ptr<Window> Open(const Options& options, const LogFunction& log);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    Window(Window&&) = delete;
    Window& operator=(Window&&) = delete;
    ~Window() override;

    glm::ivec2 DrawableSize() const override;
    void Present() override;

    /// The window's size in window coordinates (what pointer events use).
    glm::ivec2 Size() const;
    /// How the design screen sits in the window, in window coordinates.
    Letterbox InputLetterbox() const;
    /// Switches between desktop full screen and the window; false when the
    /// platform refuses.
    bool SetFullscreen(bool fullscreen);
    bool fullscreen() const { return isFullscreen; }
    /// SDL's id of the window, to match window events.
    unsigned int id() const { return windowId; }
    /// SDL's window and its GL context, for libraries that drive them
    /// themselves (the debug interface's platform backend).
    SDL_Window* nativeWindow() const { return sdlWindow; }
    void* nativeContext() const { return glContext; }

private:
    Window(SDL_Window* window, void* context, LogFunction log);

    SDL_Window* sdlWindow = nullptr;
    void* glContext = nullptr;
    LogFunction log;
    unsigned int windowId = 0;
    bool isFullscreen = false;
};

} // namespace Engine
