#include "engine/debugui/DebugGui.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/debugui/DebugUi.h"
#include "engine/debugui/DebugUiFont.h"

namespace Engine {

namespace {

/// Room between a control's edge and its text.
constexpr float Padding = 4.0f;

constexpr ImGuiWindowFlags ControlFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove
    | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus
    | ImGuiWindowFlags_NoNav;

ImVec4 _Im(const Color& c)
{
    return ImVec4(c.r, c.g, c.b, c.a);
}

Color _Lighter(const Color& c, float amount)
{
    return Color{std::clamp(c.r + amount, 0.0f, 1.0f), std::clamp(c.g + amount, 0.0f, 1.0f),
        std::clamp(c.b + amount, 0.0f, 1.0f), c.a};
}

/// Every control lives in a window of its own at its rectangle, so the
/// pointer is the interface's exactly over the controls that take it. The
/// window is brought to the front as it opens: controls stack in the order
/// of the calls, frame after frame.
class ControlWindow final {
public:
    ControlWindow(const char* kind, const RectF& rect, std::string_view key, const DebugGuiStyle& style,
        const Color& background, bool takesPointer)
    {
        DebugUi::Current()._UseControl();
        // Named by kind, place and key: the same control keeps its window
        // from frame to frame. Short, as ImGui hashes it at every Begin.
        std::array<char, 32> place{};
        char* end = std::to_chars(place.data(), place.data() + 15, static_cast<int>(rect.x)).ptr;
        *end++ = ',';
        end = std::to_chars(end, place.data() + place.size(), static_cast<int>(rect.y)).ptr;
        std::string name;
        name.reserve(4 + static_cast<std::size_t>(end - place.data()) + key.size());
        name += "##";
        name += kind;
        name.append(place.data(), end);
        name += key;
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
        ImGui::SetNextWindowSize(ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
        ImGui::PushStyleColor(ImGuiCol_WindowBg, _Im(background));
        ImGui::Begin(name.c_str(), nullptr, ControlFlags | (takesPointer ? 0 : ImGuiWindowFlags_NoInputs));
        ImGui::PopStyleColor();
        ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
        ImGui::PushFont(DebugUiFont::ForSize(style.fontSize));
        ImGui::PushStyleColor(ImGuiCol_Text, _Im(style.textColor));
    }
    ~ControlWindow()
    {
        ImGui::PopStyleColor();
        ImGui::PopFont();
        ImGui::End();
    }
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;
};

/// Draws `text` inside a control of `size` as the style places it.
void _Text(std::string_view text, const ImVec2& size, const DebugGuiStyle& style)
{
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (style.wordWrap) {
        ImGui::SetCursorPos(ImVec2(Padding, Padding));
        ImGui::PushTextWrapPos(size.x - Padding);
        ImGui::TextUnformatted(begin, end);
        ImGui::PopTextWrapPos();
        // A label taller than its rectangle keeps its end (the newest lines
        // of a log) in view.
        if (ImGui::GetCursorPosY() > size.y) {
            ImGui::SetScrollHereY(1.0f);
        }
        return;
    }
    const float lineHeight = ImGui::GetTextLineHeight();
    int lines = 1;
    for (const char* c = begin; c != end; ++c) {
        lines += *c == '\n' ? 1 : 0;
    }
    const float blockHeight = lineHeight * static_cast<float>(lines);
    float y = style.alignment == DebugGuiStyle::Alignment::UpperLeft ? Padding : (size.y - blockHeight) * 0.5f;
    const char* line = begin;
    while (line <= end) {
        const char* lineEnd = std::find(line, end, '\n');
        float x = Padding;
        if (style.alignment == DebugGuiStyle::Alignment::MiddleCenter) {
            x = (size.x - ImGui::CalcTextSize(line, lineEnd).x) * 0.5f;
        }
        ImGui::SetCursorPos(ImVec2(x, y));
        ImGui::TextUnformatted(line, lineEnd);
        y += lineHeight;
        line = lineEnd + 1;
    }
}

} // namespace

DebugGuiStyle DebugGuiStyle::ButtonStyle()
{
    DebugGuiStyle style;
    style.background = Color{0.33f, 0.35f, 0.4f, 0.95f};
    return style;
}

DebugGuiStyle DebugGuiStyle::BoxStyle()
{
    DebugGuiStyle style;
    style.background = Color{0.08f, 0.08f, 0.1f, 0.82f};
    style.alignment = Alignment::UpperLeft;
    return style;
}

DebugGuiStyle DebugGuiStyle::Transparent()
{
    DebugGuiStyle style;
    style.background = Color{0.0f, 0.0f, 0.0f, 0.0f};
    return style;
}

void DebugGui::Box(const RectF& rect, const DebugGuiStyle& style)
{
    const ControlWindow window("b", rect, {}, style, style.background, true);
}

bool DebugGui::Button(const RectF& rect, std::string_view label, const DebugGuiStyle& style)
{
    const ControlWindow window("u", rect, label, style, Color{0.0f, 0.0f, 0.0f, 0.0f}, true);
    const bool invisible = style.background.a <= 0.0f;
    ImGui::PushStyleColor(ImGuiCol_Button, _Im(style.background));
    ImGui::PushStyleColor(
        ImGuiCol_ButtonHovered, _Im(invisible ? style.background : _Lighter(style.background, 0.12f)));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, _Im(invisible ? style.background : _Lighter(style.background, -0.1f)));
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign,
        style.alignment == DebugGuiStyle::Alignment::MiddleCenter ? ImVec2(0.5f, 0.5f) : ImVec2(0.0f, 0.5f));
    ImGui::SetCursorPos(ImVec2(0.0f, 0.0f));
    std::string id(invisible ? std::string_view() : label);
    id += "##b";
    const bool pressed = ImGui::Button(id.c_str(), ImVec2(rect.width, rect.height));
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(3);
    return pressed;
}

void DebugGui::Label(const RectF& rect, std::string_view text, const DebugGuiStyle& style)
{
    const ControlWindow window("l", rect, {}, style, style.background, false);
    _Text(text, ImVec2(rect.width, rect.height), style);
}

bool DebugGui::TextField(const RectF& rect, std::string_view id, std::string& text, const DebugGuiStyle& style)
{
    const ControlWindow window("f", rect, id, style, Color{0.0f, 0.0f, 0.0f, 0.0f}, true);
    const float fontSize = ImGui::GetFontSize();
    // A frame of the rectangle's height with the text in the middle, its
    // edge drawn so an empty field still shows where it is.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(Padding, std::max(0.0f, (rect.height - fontSize) * 0.5f)));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, _Im(Color{0.13f, 0.14f, 0.17f, 0.98f}));
    ImGui::PushStyleColor(ImGuiCol_Border, _Im(_Lighter(style.background, 0.15f)));
    ImGui::SetCursorPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextItemWidth(rect.width);
    std::string key("##");
    key += id;
    const bool changed = ImGui::InputText(key.c_str(), &text);
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(2);
    return changed;
}

} // namespace Engine
