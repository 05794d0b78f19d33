/*
 * Creates an SDL window with an OpenGL context and owns both until destruction. Open does the
 * steps that can fail and hands finished handles to the private constructor, so a Window object
 * always starts with both. Sizes are asked from SDL on each call, so a resize needs no bookkeeping
 * here.
 */
#include "engine/platform/Window.h"

#include <algorithm>

#include <SDL.h>

namespace Engine {

std::unique_ptr<Window> Window::Open(const Options& options, const LogFunction& log)
{
    // These attributes apply to windows and contexts created later, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The frame is drawn off-screen; the window needs neither depth nor stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        std::max(options.width, 1), std::max(options.height, 1), flags);
    if (window == nullptr) {
        log(LogLevel::Error, std::string("Window: cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        log(LogLevel::Error, std::string("Window: cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        // No Window object owns the handle yet, so it has to be released by hand.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent. A refusal
    // costs only vsync, so opening goes on.
    if (SDL_GL_SetSwapInterval(1) != 0) {
        log(LogLevel::Warning, std::string("Window: vsync is not available: ") + SDL_GetError());
    }
    return std::unique_ptr<Window>(new Window(window, context, log));
}

Window::Window(SDL_Window* window, void* context, LogFunction log)
    : sdlWindow(window)
    , glContext(context)
    , log(std::move(log))
    , windowId(SDL_GetWindowID(window))
{
}

Window::~Window()
{
    // The context is released from the thread, then deleted, and the window it was made for goes
    // last.
    SDL_GL_MakeCurrent(sdlWindow, nullptr);
    SDL_GL_DeleteContext(glContext);
    SDL_DestroyWindow(sdlWindow);
}

// Measured in pixels, unlike Size(): on a high-density display a 450 by 800 window may have a 900
// by 1600 drawable.
glm::ivec2 Window::DrawableSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(sdlWindow, &width, &height);
    return {width, height};
}

void Window::Present()
{
    SDL_GL_SwapWindow(sdlWindow);
}

glm::ivec2 Window::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow, &width, &height);
    return {width, height};
}

Letterbox Window::InputLetterbox() const
{
    const glm::ivec2 size = Size();
    return Letterbox(size.x, size.y);
}

bool Window::SetFullscreen(bool fullscreen)
{
    // The desktop mode keeps the display's resolution, and 0 returns to a normal window.
    // `isFullscreen` changes only on success, so it keeps the last state SDL accepted.
    if (SDL_SetWindowFullscreen(sdlWindow, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log(LogLevel::Warning, std::string("Window: cannot change full screen: ") + SDL_GetError());
        return false;
    }
    isFullscreen = fullscreen;
    return true;
}

} // namespace Engine
