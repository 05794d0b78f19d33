/*
 * Builds a scene's debug menu from a flat list of items and draws it in immediate mode. Start
 * fills the list through the virtual SetupDebugMenu, and OnGUI then draws either the closed corner
 * with its statistics or the open panel. Layout turns the list into rectangles, and _DrawPanel
 * walks items and rectangles in step, so the two must agree on how many rectangles each item type
 * takes. Presses are gathered while drawing and run afterwards through _Run. SwitchDebugWindow
 * pairs opening and closing with turning the event system off and back.
 */
#include "framework/debug/DebugMenuBase.h"

#include <cmath>
#include <exception>

#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/core/format/StringFormat.h"
#include "framework/debug/DebugLogWindow.h"
#include "framework/scene/SceneManager.h"

namespace Client::Framework::Debug {

namespace {

using Engine::DebugGui;
using Engine::RectF;

/// Bytes the process's heap hands out now (the closest this runtime has to
/// a managed heap's size in use).
std::size_t _HeapInUse()
{
    // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both
    // are needed for the total.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace

bool& DebugMenuBase::SHOW_FPS()
{
    return Engine::World::Current().State<Shared>().SHOW_FPS;
}

Engine::DebugGuiStyle DebugMenuBase::_LabelStyle()
{
    Engine::DebugGuiStyle style = Engine::DebugGuiStyle::BoxStyle();
    style.alignment = Engine::DebugGuiStyle::Alignment::MiddleLeft;
    style.background = Engine::Color{0.0f, 0.0f, 0.0f, 0.92f};
    return style;
}

DebugMenuBase::~DebugMenuBase() = default;

void DebugMenuBase::Start()
{
    developmentBuild = Engine::Log::developmentBuild();
    if (!developmentBuild) {
        // Nothing of it in a release build, not even the cost of a pass.
        enabled = false;
        return;
    }
    // Recording starts before the menu is filled, so lines logged by a derived SetupDebugMenu are
    // kept too. `initialized` is set only after the list is complete, because OnGUI draws nothing
    // until then. The refresh gives the first pass a statistics text without waiting for
    // UpdateTime.
    DebugLogWindow::StartRecording();
    SetupDebugMenu();
    initialized = true;
    _RefreshStatistics();
}

void DebugMenuBase::OnDestroy()
{
    // An open panel holds the event system off; closing it here hands input back if that event
    // system outlives the menu.
    if (debugOpened) {
        SwitchDebugWindow(false);
    }
}

void DebugMenuBase::SetupDebugMenu()
{
    // An override gets these entries only by calling this method. CommonSceneDebug builds its own
    // list instead, so its menus have no FPS entry.
    AddLabel("Common Menu");
    AddButton("Close", {this, [this] { SwitchDebugWindow(false); }});
    AddButton("FPS表示", {this, [this] {
                              SHOW_FPS() = !SHOW_FPS();
                              SwitchDebugWindow(false);
                          }});
    AddLine();
}

void DebugMenuBase::AddButton(const std::string& buttonName, Engine::Callback<void()> callback)
{
    debugItems.push_back(DebugItem{DebugItem::ItemType::Button, buttonName, {}, std::move(callback)});
}

void DebugMenuBase::AddLine()
{
    debugItems.push_back(DebugItem{DebugItem::ItemType::Line, {}, {}, {}});
}

void DebugMenuBase::AddLabel(const std::string& text)
{
    debugItems.push_back(DebugItem{DebugItem::ItemType::Label, text, {}, {}});
}

void DebugMenuBase::AddInputField(const std::string& inputFieldName, InputCallback onInput)
{
    // The caption doubles as the key in `textValues`, so two fields with the same caption would
    // share one text; give such fields separate ids.
    AddInputField(inputFieldName, inputFieldName, std::move(onInput));
}

void DebugMenuBase::AddInputField(const std::string& id, const std::string& inputFieldName, InputCallback onInput)
{
    // The text is looked up when the button is pressed, not when the field is added, so `onInput`
    // gets what the field holds at that moment.
    Engine::Callback<void()> submit{this, [this, id, onInput] { onInput(_FieldText(id)); }};
    debugItems.push_back(DebugItem{DebugItem::ItemType::InputField, inputFieldName, id, std::move(submit)});
}

std::optional<std::string> DebugMenuBase::_FieldText(const std::string& id) const
{
    const auto found = textValues.find(id);
    if (found == textValues.end()) {
        return std::nullopt;
    }
    return found->second;
}

void DebugMenuBase::SwitchDebugWindow(bool isOpen)
{
    // Opening twice must not reach the code below: the second call would save the already disabled
    // state, and closing would then leave the event system off.
    if (isOpen == debugOpened) {
        return;
    }
    debugOpened = isOpen;
    if (isOpen) {
        // The event system is remembered so that closing restores this same one, even if another
        // has become current. Both branches check for null, as there may be none or it may be gone
        // by then.
        eventSystem = Engine::EventSystem::current();
        if (Engine::EventSystem* events = eventSystem.Get()) {
            eventSystemWasEnabled = events->enabled;
            events->enabled = false;
        }
    } else if (Engine::EventSystem* events = eventSystem.Get()) {
        // Back as it was: a dialog may have switched it off meanwhile for
        // reasons of its own.
        events->enabled = eventSystemWasEnabled;
    }
}

void DebugMenuBase::_Run(const DebugItem& item)
{
    try {
        item.Run();
    } catch (const std::exception& failure) {
        // The name is read after the callback has run, so `item` must outlive whatever the
        // callback does to the list; _DrawPanel passes an entry of a copy.
        Engine::Log::Error("Debug menu: \"" + item.name + "\" failed: " + failure.what());
        SwitchDebugWindow(false);
    } catch (...) {
        Engine::Log::Error("Debug menu: \"" + item.name + "\" failed");
        SwitchDebugWindow(false);
    }
}

void DebugMenuBase::_LoadScene(const std::string& scene)
{
    // Closing first turns the event system back on before the scene change is requested.
    SwitchDebugWindow(false);
    SceneManager::Instance().Load(scene, 0.25f, "ColorFadeTransition");
}

RectF DebugMenuBase::PanelRect()
{
    const auto width = static_cast<float>(Engine::Screen::DesignWidth);
    const auto height = static_cast<float>(Engine::Screen::DesignHeight);
    return RectF{width * 0.02f, height * 0.02f, width * 0.96f, height * 0.96f};
}

RectF DebugMenuBase::CornerButtonRect() const
{
    return RectF{5.0f + buttonOffset.x, 5.0f + buttonOffset.y, 100.0f, 50.0f};
}

RectF DebugMenuBase::StatisticsRect() const
{
    return RectF{10.0f + buttonOffset.x, 10.0f + buttonOffset.y, 100.0f, 40.0f};
}

void DebugMenuBase::OnGUI()
{
    if (!initialized) {
        return;
    }
    if (debugOpened) {
        _DrawPanel();
    } else {
        _DrawClosed();
    }
}

void DebugMenuBase::_DrawClosed()
{
    if (DebugGui::Button(CornerButtonRect(), "", Engine::DebugGuiStyle::Transparent())) {
        SwitchDebugWindow(true);
    }
    _waitTime += Engine::Time::unscaledDeltaTime();
    if (_waitTime >= UpdateTime) {
        // Restarts from zero and drops the excess: with frames of 0.2 seconds the refresh comes at
        // 0.6, and the next count begins at 0. Time spent with the panel open is not counted.
        _waitTime = 0.0f;
        _RefreshStatistics();
    }
    DebugGui::Label(StatisticsRect(), statistics, debugButtonStyle);
}

void DebugMenuBase::_RefreshStatistics()
{
    allocMem = _HeapInUse();
    // Frames a second of the display: a slow-motion time scale would make
    // the scaled frame time lie about it.
    const float frameTime = Engine::Time::unscaledDeltaTime();
    // A frame time of zero gives 0 instead of a division by zero; 0.02 seconds gives 50.
    fps = frameTime > 0.0f ? 1.0f / frameTime : 0.0f;
    // Dividing as doubles keeps the fraction: 1572864 bytes show as 1.50MB.
    statistics = Core::StringFormat::Format("Mem: {0:F2}MB\nFPS: {1:F1} fps",
        static_cast<double>(allocMem) / static_cast<double>(SizeMB), static_cast<double>(fps));
}

std::vector<DebugMenuBase::ItemRect> DebugMenuBase::Layout() const
{
    std::vector<ItemRect> rects;
    const RectF panel = PanelRect();
    const float margin = static_cast<float>(LayoutMergin);
    const float inner = panel.width - 2.0f * margin;
    const float column = inner / static_cast<float>(ButtonColNum);
    // The 0.25 is one over ButtonColNum, so the two must change together. With `inner` at 1000,
    // columns start 250 apart and a button is 225 wide and 67 high, which leaves a gap of 25.
    const float buttonWidth = std::floor(inner * 0.25f * 0.9f);
    const float buttonHeight = std::floor(buttonWidth * 0.3f);
    const float labelHeight = std::floor(static_cast<float>(debugLabelStyle.fontSize) * 1.5f) + 10.0f;
    const float left = panel.x + margin;
    float y = panel.y + margin;
    int inRow = 0;
    const auto endRow = [&] {
        // An empty row takes no height, so a line followed by a label leaves no blank band.
        if (inRow > 0) {
            y += buttonHeight + margin;
            inRow = 0;
        }
    };
    const auto place = [&](const DebugItem& item) {
        // A full row ends only when another item needs space; a Line right after the fourth item
        // therefore moves down once, not twice.
        if (inRow == ButtonColNum) {
            endRow();
        }
        const RectF rect{left + column * static_cast<float>(inRow), y, buttonWidth, buttonHeight};
        inRow += 1;
        rects.push_back(ItemRect{item.name, item.type, rect});
    };
    for (const DebugItem& item : debugItems) {
        switch (item.type) {
        case DebugItem::ItemType::Button:
            place(item);
            break;
        case DebugItem::ItemType::InputField:
            // The field and its button are two elements of the row.
            place(item);
            // In the last column the field stays there and its button opens the next row, but
            // their rectangles remain neighbours in the result.
            place(DebugItem{DebugItem::ItemType::Button, item.name, {}, {}});
            break;
        case DebugItem::ItemType::Line:
            endRow();
            break;
        case DebugItem::ItemType::Label:
            endRow();
            rects.push_back(ItemRect{item.name, item.type, RectF{left, y, inner, labelHeight}});
            y += labelHeight + margin;
            break;
        }
    }
    return rects;
}

void DebugMenuBase::_DrawPanel()
{
    DebugGui::Box(PanelRect());
    const std::vector<ItemRect> rects = Layout();
    // Callbacks run after the pass has drawn every item: one may close the
    // panel or change the list of items.
    std::vector<std::size_t> pressed;
    // Index into `rects`, which runs apart from `i`: a button or label uses one rectangle, a field
    // two and a line none.
    std::size_t at = 0;
    for (std::size_t i = 0; i < debugItems.size(); ++i) {
        const DebugItem& item = debugItems[i];
        switch (item.type) {
        case DebugItem::ItemType::Button:
            if (DebugGui::Button(rects[at].rect, item.name, debugButtonStyle)) {
                pressed.push_back(i);
            }
            at += 1;
            break;
        case DebugItem::ItemType::InputField: {
            // The first draw creates an empty entry, so from then on _FieldText returns a string,
            // possibly empty, and no longer none.
            std::string& text = textValues[item.fieldId];
            DebugGui::TextField(rects[at].rect, item.fieldId, text, debugButtonStyle);
            if (DebugGui::Button(rects[at + 1].rect, item.name, debugButtonStyle)) {
                pressed.push_back(i);
            }
            at += 2;
            break;
        }
        case DebugItem::ItemType::Label:
            DebugGui::Label(rects[at].rect, item.name, debugLabelStyle);
            at += 1;
            break;
        case DebugItem::ItemType::Line:
            break;
        }
    }
    if (pressed.empty()) {
        return;
    }
    // The copy keeps the pressed indices valid and the running item alive if a callback alters
    // `debugItems`.
    const std::vector<DebugItem> items = debugItems;
    for (const std::size_t index : pressed) {
        _Run(items[index]);
        // Once an entry has closed the panel, the remaining presses of this pass are dropped.
        if (!debugOpened) {
            break;
        }
    }
}

} // namespace Client::Framework::Debug
