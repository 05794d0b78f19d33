#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// The in-run menu panel: retry, reset, back to the stage select, and the
// toggles of the stage select menu plus the direction arrow. It reports its
// opening and closing to the run through `onClicked`.
class MenuContainer final : public Framework::SystemBehaviour {
public:
    enum class State : int { Open = 0, Close = 1, ZeroReset = 2 };
    enum class ButtonType : int {
        Retry = 0,
        Zero = 1,
        StageSelect = 2,
        Blood = 3,
        ArrowDisp = 4,
        BGM = 5,
        SE = 6,
        Cancel = 7,
        Vibration = 8,
        InputType = 9,
    };
    static constexpr int ButtonCount = 10;

    // Stops the play recording before a scene change; the recorder sets it
    // when it runs (nothing records otherwise).
    static inline std::function<void()> stopRecording = [] {};

    Engine::Callback<void(int)> onClicked;
    Engine::Ref<Engine::GameObject> gameCanvas;
    std::vector<Engine::Ref<Engine::Text>> buttonList = std::vector<Engine::Ref<Engine::Text>>(ButtonCount);
    Engine::Ref<Engine::GameObject> menuRoot;
    std::string TouchSE = "click";
    // The run is the last stage: leaving goes to the title.
    bool lastStage = false;

    MenuContainer() = default;
    MenuContainer(const MenuContainer&) = delete;
    MenuContainer& operator=(const MenuContainer&) = delete;
    ~MenuContainer() override = default;

    void Start() override;
    void OnMenuButton();
    void OnClick(int index);
    bool IsActive() const;

private:
    void _RefreshLabels();
    void _SetLabel(ButtonType type, const std::string& text);
    static void _Load(const std::string& scene);
};

} // namespace Client::Game
