#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// The stage select screen's settings panel: sound volumes, recording,
// blood, vibration, input style, the feedback form, the store page, the
// infected total and the way back to the title.
class StageSelectMenuContainer final : public Framework::SystemBehaviour {
public:
    enum class ButtonType : int {
        GoToTitle = 0,
        BGM = 2,
        SE = 3,
        Report = 4,
        Review = 5,
        ReplayMode = 6,
        Cancel = 7,
        Blood = 8,
        Vibration = 9,
        InputType = 10,
    };
    static constexpr int ButtonCount = 11;

    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Text> reportText;
    Engine::Ref<Engine::Text> totalInfectCountText;
    // Label texts by `ButtonType`; index 1 stays empty.
    std::vector<Engine::Ref<Engine::Text>> buttonList = std::vector<Engine::Ref<Engine::Text>>(ButtonCount);
    std::string TouchSE = "click";

    StageSelectMenuContainer() = default;
    StageSelectMenuContainer(const StageSelectMenuContainer&) = delete;
    StageSelectMenuContainer& operator=(const StageSelectMenuContainer&) = delete;
    ~StageSelectMenuContainer() override = default;

    void Start() override;
    // Opens or closes the panel and rebuilds its texts from the store.
    void SetActive(bool sw) override;
    bool IsActive() const;
    void OnCancel();
    // Ignored while a dialog of the scene's dialog manager is open.
    void OnClick(int index);

    void RefreshLabels();

private:
    void _SetLabel(ButtonType type, const std::string& text);
    void _PlayTouch();
};

} // namespace Client::Game
