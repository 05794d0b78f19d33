#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/UiVertex.h"

struct ImGuiContext;

namespace Engine {

class Renderer;
class Window;

/// A world's immediate-mode debug interface, on Dear ImGui.
///
/// Controls are described anew every frame from `OnGUI` hooks through
/// `DebugGui`. The interface reads the engine's input snapshot (so a test's
/// or the bot's touches reach it like a player's), and in a frame in which
/// the pointer is over one of its controls or it has the keyboard it
/// captures the game's input, so nothing under a debug screen reacts.
/// It is drawn over the game: by a GL renderer through ImGui's own OpenGL 3
/// backend, by the headless renderer as interface triangles. In a window,
/// ImGui's SDL2 backend gives it the clipboard and pointer shapes.
///
/// One per world (`World::State`), made by the first control drawn; a
/// world that draws none pays nothing.
class DebugUi final {
public:
    DebugUi();
    DebugUi(const DebugUi&) = delete;
    DebugUi& operator=(const DebugUi&) = delete;
    ~DebugUi();

    /// The current world's interface, made on first use.
    static DebugUi& Current();
    /// The current world's interface, or null when it has none.
    static DebugUi* Find();
    /// The renderer the interface draws into and the window whose platform
    /// backend it uses (the application sets both; null draws nothing).
    static void SetTarget(Renderer* renderer, Window* window);

    /// Whether this frame's controls are being collected.
    bool frameActive() const { return frameBegun; }
    /// Whether the game's input is captured this frame.
    bool capturing() const { return captured; }
    /// Controls drawn in the last finished frame.
    int lastControlCount() const { return lastControls; }

    /// Starts the frame if nobody has yet (a control drawn in a frame that
    /// began without one) and counts a control; used by `DebugGui`.
    void _UseControl();

private:
    friend class DebugUiHooks;
    void _OnInput();
    void _OnGuiPassEnd();
    void _Begin();
    void _Paint();
    void _FeedInput();

    /// Who saw the pointer's press begin: a press ends where it began, so
    /// nobody sees half of one.
    enum class PressOwner { None, Game, Interface };

    ImGuiContext* context = nullptr;
    int captureId = 0;
    PressOwner pressOwner = PressOwner::None;
    bool frameBegun = false;
    bool captured = false;
    int controls = 0;
    int lastControls = 0;
    bool platformReady = false;
    bool glReady = false;
    /// Reused from frame to frame for the headless renderer's triangles.
    std::vector<UiVertex> triangles;
};

} // namespace Engine
