#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/debugui/DebugGui.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework::Debug {

/// The development build's debug menu of a scene: an invisible button in
/// the top-left corner (with a memory and frame-rate line over it) opens a
/// panel of buttons, labels and text fields that the derived menus fill in
/// `SetupDebugMenu`. While the panel is open the scene's own interface
/// ignores touches. In a release build the menu neither draws nor reacts.
class DebugMenuBase : public SystemBehaviour {
public:
    static constexpr int FontSize = 20;
    /// Seconds between two refreshes of the statistics line.
    static constexpr float UpdateTime = 0.5f;
    static constexpr int SizeMB = 1048576;
    /// Buttons and fields per row.
    static constexpr int ButtonColNum = 4;
    static constexpr int LayoutMergin = 10;

    /// What every menu of a world shares.
    struct Shared {
        bool SHOW_FPS = true;
    };
    /// Flipped by the "FPS表示" entry; the statistics line does not
    /// consult it (it is always shown while the panel is closed).
    static bool& SHOW_FPS();

    /// One row entry of the panel.
    class DebugItem final {
    public:
        enum class ItemType { Button = 0, Line = 1, InputField = 2, Label = 3 };

        ItemType type = ItemType::Button;
        /// A button's or field's caption, a label's text.
        std::string name;
        /// The key of a field's text in `textValues`.
        std::string fieldId;
        Engine::Callback<void()> _callback;

        /// Calls the callback when there is one.
        void Run() const { _callback(); }
    };

    using InputCallback = Engine::Callback<void(const std::optional<std::string>&)>;

    DebugMenuBase() = default;
    DebugMenuBase(const DebugMenuBase&) = delete;
    DebugMenuBase& operator=(const DebugMenuBase&) = delete;
    ~DebugMenuBase() override;

    /// Only in development builds: fills the menu and starts it.
    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;

    /// Fills the menu; the base adds "Common Menu", "Close", "FPS表示" and a
    /// line.
    virtual void SetupDebugMenu();

    void AddButton(const std::string& buttonName, Engine::Callback<void()> callback);
    /// Ends the current row.
    void AddLine();
    /// A text over the full width of the panel.
    void AddLabel(const std::string& text);
    /// A text field and, after it, a button of the same name that hands the
    /// field's text (none when the field was never drawn) to `onInput`.
    void AddInputField(const std::string& inputFieldName, InputCallback onInput);
    void AddInputField(const std::string& id, const std::string& inputFieldName, InputCallback onInput);
    /// Opens or closes the panel; while it is open the scene's event system
    /// is switched off, so the game's own buttons do not react.
    void SwitchDebugWindow(bool isOpen);

    // --- state ---------------------------------------------------------
    std::size_t allocMem = 0;
    float fps = 0.0f;
    float _waitTime = 0.0f;
    bool initialized = false;
    bool debugOpened = false;
    Engine::DebugGuiStyle debugButtonStyle = Engine::DebugGuiStyle::ButtonStyle();
    Engine::DebugGuiStyle debugLabelStyle = _LabelStyle();
    std::vector<DebugItem> debugItems;
    std::map<std::string, std::string> textValues;
    Engine::Ref<Engine::EventSystem> eventSystem;
    Engine::Vector2 buttonOffset{0.0f, 0.0f};

    /// Where the panel's controls go this frame (for tests and the process
    /// test's taps): the rectangle of every drawn item, by its name.
    struct ItemRect {
        std::string name;
        DebugItem::ItemType type = DebugItem::ItemType::Button;
        /// For a field: the field; its button is the next entry.
        Engine::RectF rect;
    };
    std::vector<ItemRect> Layout() const;
    /// The panel's box, the corner button and the statistics line.
    static Engine::RectF PanelRect();
    Engine::RectF CornerButtonRect() const;
    Engine::RectF StatisticsRect() const;
    /// The statistics line as last refreshed.
    const std::string& statisticsText() const { return statistics; }

protected:
    /// Runs an entry's callback; a failure is logged and closes the panel.
    void _Run(const DebugItem& item);
    /// Closes the panel and loads `scene` behind the usual fade.
    void _LoadScene(const std::string& scene);

private:
    static Engine::DebugGuiStyle _LabelStyle();
    void _DrawClosed();
    void _DrawPanel();
    void _RefreshStatistics();
    std::optional<std::string> _FieldText(const std::string& id) const;

    bool developmentBuild = false;
    std::string statistics;
    /// Whether the event system was on before the panel switched it off.
    bool eventSystemWasEnabled = true;
};

} // namespace Client::Framework::Debug
