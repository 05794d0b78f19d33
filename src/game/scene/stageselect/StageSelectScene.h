#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/scene/SceneBase.h"
#include "framework/ui/dialog/AnimationDialog.h"
#include "framework/ui/widgets/ButtonInteractObserver.h"
#include "game/ui/menu/StageSelectMenuContainer.h"

namespace Client::Game {

class StageFrameContainer;

// The home screen between runs: every reached stage as a frame, thirty to
// a page, pages slid by two arrows; a tapped frame plays its stage.
class StageSelectScene final : public Framework::SceneBase {
public:
    enum class SaveKey { CurrentPageIndex = 0 };

    static constexpr int PageCount = 30;
    static constexpr int FrameWidth = 125;
    static constexpr int FrameHeight = 105;
    static constexpr int Columns = 5;

    // Layout references.
    Engine::Ref<Engine::GameObject> contentRoot;
    const Engine::Template* stageSheetTemplate = nullptr;
    const Engine::Template* frameTemplate = nullptr;
    // [0] and [2] one screen width apart, [1] where the shown page sits.
    std::vector<Engine::Ref<Engine::GameObject>> pivotList;
    Engine::Ref<Engine::GameObject> leftButton;
    Engine::Ref<Engine::GameObject> rightButton;
    Engine::Ref<Framework::ButtonInteractObserver> collectionButton;
    Engine::Ref<Engine::Text> fastItemCountText;
    Engine::Ref<Engine::Text> infomationText;
    Engine::Ref<Engine::Text> pointCounttext;
    // The collection dialog; none when the build has no collection screen.
    Engine::Ref<Framework::AnimationDialog> collectionDialog;
    Engine::Ref<StageSelectMenuContainer> stageSelectMenuContainer;

    std::vector<std::string> seList{"se2_dead1", "horror_pianochord1", "click"};
    std::string bgmName = "death_sound1";
    std::vector<Engine::Ref<Engine::GameObject>> pageList;
    int currentPage = 0;
    int targetPage = 0;
    int maxPage = 0;
    float screenWidth = 0.0f;
    // Set once the pages are built.
    bool built = false;

    StageSelectScene() = default;
    StageSelectScene(const StageSelectScene&) = delete;
    StageSelectScene& operator=(const StageSelectScene&) = delete;
    ~StageSelectScene() override = default;

    void Initialize() override;
    void OnUpdate() override;
    // A frame was tapped.
    void OnClick(int stage);
    void OnClickLeft();
    void OnClickRight();
    void OnClickMenu();
    void OnClickCollection();
    // The back key: closes the menu when it is open, opens it otherwise.
    void OnBackKey();

    // The frames built, in stage order.
    const std::vector<Engine::Ref<StageFrameContainer>>& frames() const { return frameList; }
    // The anchored position of the k-th frame of a page (k from 0).
    static Engine::Vector2 FramePosition(int k);
    // The forward stage as the screen reads it: 0 (a fresh install) becomes
    // 1, a stored value outside 1 to the last stage is brought inside it and
    // stored back, with a log line.
    static int ReadForwardStage();

    // Builds the pages for the stored progress (the part of start-up that
    // runs once the resources are loaded).
    void Build();

    void _StartStage(int stage);
    bool _IsActive();
    bool _CheckOpenDialog(int forwardStage);
    void _SetPage(int page);
    void _MovePage(int page);

private:
    Engine::Vector2 _PageGoal(int index, int page) const;
    static void _ResetTransform(Engine::Transform& transform);
    static bool _IsScriptPresent(const std::string& label);

    std::vector<Engine::Ref<StageFrameContainer>> frameList;
};

} // namespace Client::Game
