#include "engine/debugui/DebugUi.h"

#include <algorithm>
#include <cfloat>
#include <vector>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/debugui/DebugUiFont.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

struct Target {
    Renderer* renderer = nullptr;
    Window* window = nullptr;
};

Target& _Target()
{
    static Target target;
    return target;
}

// Capture owners are numbers; these stay clear of the ad overlay's.
int nextCaptureId = 0x44420000;

/// Makes `context` current for the scope and puts back the one before.
class ContextScope final {
public:
    explicit ContextScope(ImGuiContext* context)
        : previous(ImGui::GetCurrentContext())
    {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(previous); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* previous;
};

Color _ColorOf(ImU32 packed)
{
    return Color{static_cast<float>(packed & 0xffu) / 255.0f, static_cast<float>((packed >> 8) & 0xffu) / 255.0f,
        static_cast<float>((packed >> 16) & 0xffu) / 255.0f, static_cast<float>((packed >> 24) & 0xffu) / 255.0f};
}

} // namespace

/// The world hooks every interface runs on, installed once per process.
class DebugUiHooks final {
public:
    static void Install()
    {
        static const bool installed = [] {
            World::AddInputHook([] {
                if (DebugUi* ui = DebugUi::Find()) {
                    ui->_OnInput();
                }
            });
            World::AddGuiPassEndHook([] {
                if (DebugUi* ui = DebugUi::Find()) {
                    ui->_OnGuiPassEnd();
                }
            });
            return true;
        }();
        (void)installed;
    }
};

DebugUi::DebugUi()
    : captureId(nextCaptureId++)
{
    DebugUiHooks::Install();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context = ImGui::CreateContext(&DebugUiFont::Atlas());
    // A new context becomes current only when none is: set it up as ours.
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the debug screens is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(Screen::DesignWidth), static_cast<float>(Screen::DesignHeight));
    io.KeyMap[ImGuiKey_Tab] = static_cast<int>(Input::Key::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(Input::Key::Left);
    io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(Input::Key::Right);
    io.KeyMap[ImGuiKey_UpArrow] = static_cast<int>(Input::Key::Up);
    io.KeyMap[ImGuiKey_DownArrow] = static_cast<int>(Input::Key::Down);
    io.KeyMap[ImGuiKey_Home] = static_cast<int>(Input::Key::Home);
    io.KeyMap[ImGuiKey_End] = static_cast<int>(Input::Key::End);
    io.KeyMap[ImGuiKey_Delete] = static_cast<int>(Input::Key::Delete);
    io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Input::Key::Backspace);
    io.KeyMap[ImGuiKey_Enter] = static_cast<int>(Input::Key::Return);
    io.KeyMap[ImGuiKey_Escape] = static_cast<int>(Input::Key::Escape);
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 0.0f;
    style.WindowBorderSize = 0.0f;
    style.WindowPadding = ImVec2(0.0f, 0.0f);
    style.WindowMinSize = ImVec2(1.0f, 1.0f);
    style.FrameRounding = 3.0f;
    ImGui::SetCurrentContext(previous);
}

DebugUi::~DebugUi()
{
    if (captured) {
        Input::Release(captureId);
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context);
    if (frameBegun) {
        ImGui::EndFrame();
    }
    // The backends talk to the window and the GL context; the application
    // ends its world before either goes.
    if (glReady) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    if (platformReady) {
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext(context);
    ImGui::SetCurrentContext(previous == context ? nullptr : previous);
}

DebugUi& DebugUi::Current()
{
    return World::Current().State<DebugUi>();
}

DebugUi* DebugUi::Find()
{
    return World::HasCurrent() ? World::Current().FindState<DebugUi>() : nullptr;
}

void DebugUi::SetTarget(Renderer* renderer, Window* window)
{
    // A renderer or window going away takes the backends bound to it along.
    if (DebugUi* ui = Find()) {
        ContextScope scope(ui->context);
        if (ui->glReady && renderer != _Target().renderer) {
            ImGui_ImplOpenGL3_Shutdown();
            ui->glReady = false;
        }
        if (ui->platformReady && window != _Target().window) {
            ImGui_ImplSDL2_Shutdown();
            ui->platformReady = false;
        }
    }
    _Target().renderer = renderer;
    _Target().window = window;
}

void DebugUi::_UseControl()
{
    _Begin();
    controls += 1;
}

void DebugUi::_OnInput()
{
    bool began = false;
    bool ended = false;
    if (Input::RawTouchCount() > 0) {
        const Input::TouchPhase phase = Input::RawGetTouch(0).phase;
        began = phase == Input::TouchPhase::Began;
        ended = phase == Input::TouchPhase::Ended || phase == Input::TouchPhase::Canceled;
    } else {
        began = Input::RawGetMouseButtonDown(0);
        ended = Input::RawGetMouseButtonUp(0);
    }

    // A frame that showed controls goes on showing them until told
    // otherwise, so it starts now, before the updates, and the pointer is
    // judged against what is on the screen.
    bool want = false;
    if (lastControls > 0) {
        _Begin();
        const ImGuiIO& io = ImGui::GetIO();
        want = io.WantCaptureMouse || io.WantCaptureKeyboard || io.WantTextInput;
    }
    if (pressOwner == PressOwner::Game) {
        want = false;
    } else if (pressOwner == PressOwner::Interface) {
        want = true;
    } else if (began) {
        pressOwner = want ? PressOwner::Interface : PressOwner::Game;
    }
    if (ended) {
        pressOwner = PressOwner::None;
    }
    if (want && !captured) {
        Input::Capture(captureId);
    } else if (!want && captured) {
        Input::Release(captureId);
    }
    captured = want;
}

void DebugUi::_Begin()
{
    ImGui::SetCurrentContext(context);
    if (frameBegun) {
        return;
    }
    Window* window = _Target().window;
    if (window != nullptr && !platformReady) {
        platformReady = ImGui_ImplSDL2_InitForOpenGL(window->nativeWindow(), window->nativeContext());
    }
    if (platformReady) {
        ImGui_ImplSDL2_NewFrame();
    }
    _FeedInput();
    ImGui::NewFrame();
    frameBegun = true;
    controls = 0;
}

void DebugUi::_FeedInput()
{
    ImGuiIO& io = ImGui::GetIO();
    // The design screen, whatever the window: the renderer draws the
    // interface into the design-sized picture the window shows scaled.
    io.DisplaySize = ImVec2(static_cast<float>(Screen::DesignWidth), static_cast<float>(Screen::DesignHeight));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1.0f / 1000.0f);

    // Touch 0 while a finger is down or lifting, else the mouse: the
    // engine's snapshot, in GUI space (top-left origin, y down).
    const float height = static_cast<float>(Screen::DesignHeight);
    bool down = false;
    if (Input::RawTouchCount() > 0) {
        const Input::Touch& touch = Input::RawGetTouch(0);
        io.MousePos = ImVec2(touch.position.x, height - touch.position.y);
        down = touch.phase != Input::TouchPhase::Ended && touch.phase != Input::TouchPhase::Canceled;
    } else if (Input::mousePresent()) {
        const glm::vec2 mouse = Input::RawMousePosition();
        io.MousePos = ImVec2(mouse.x, height - mouse.y);
        down = Input::RawGetMouseButton(0);
    } else {
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    }
    io.MouseDown[0] = down;
    io.MouseDown[1] = Input::RawGetMouseButton(1);
    io.MouseDown[2] = Input::RawGetMouseButton(2);

    for (int key = 0; key < static_cast<int>(Input::Key::Count); ++key) {
        io.KeysDown[key] = Input::RawGetKey(static_cast<Input::Key>(key));
    }
    io.KeyShift = Input::RawGetKey(Input::Key::LeftShift);
    if (!Input::inputString().empty()) {
        io.AddInputCharactersUTF8(Input::inputString().c_str());
    }
}

void DebugUi::_OnGuiPassEnd()
{
    if (!frameBegun) {
        return;
    }
    ImGui::SetCurrentContext(context);
    ImGui::Render();
    frameBegun = false;
    lastControls = controls;
    _Paint();
}

void DebugUi::_Paint()
{
    ImDrawData* data = ImGui::GetDrawData();
    Renderer* renderer = _Target().renderer;
    if (data == nullptr || data->CmdListsCount == 0 || renderer == nullptr) {
        return;
    }
    if (dynamic_cast<GlRenderer*>(renderer) != nullptr) {
        if (!glReady) {
            glReady = ImGui_ImplOpenGL3_Init("#version 330 core");
        }
        if (glReady) {
            ImGuiContext* own = context;
            renderer->DrawNativeOverlay([own, data] {
                ContextScope scope(own);
                ImGui_ImplOpenGL3_NewFrame();
                ImGui_ImplOpenGL3_RenderDrawData(data);
            });
        }
        return;
    }
    // Without GL: the same triangles through the renderer's own interface
    // path, with the font atlas as the one texture; not at all for a frame
    // the headless renderer only counts.
    if (const auto* headless = dynamic_cast<NullRenderer*>(renderer); headless && !headless->rasterised()) {
        return;
    }
    const Texture& atlas = DebugUiFont::AtlasTexture();
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback != nullptr || command.ElemCount == 0) {
                continue;
            }
            triangles.resize(command.ElemCount);
            const ImDrawIdx* indices = list->IdxBuffer.Data + command.IdxOffset;
            const ImDrawVert* vertices = list->VtxBuffer.Data + command.VtxOffset;
            for (unsigned int e = 0; e < command.ElemCount; ++e) {
                const ImDrawVert& v = vertices[indices[e]];
                triangles[e] = UiVertex{v.pos.x, v.pos.y, v.uv.x, v.uv.y, _ColorOf(v.col)};
            }
            const ImVec4& c = command.ClipRect;
            renderer->DrawTriangles(triangles, atlas, RectF{c.x, c.y, c.z - c.x, c.w - c.y});
        }
    }
}

} // namespace Engine
