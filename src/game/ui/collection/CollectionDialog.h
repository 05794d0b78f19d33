#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/dialog/AnimationDialog.h"
#include "framework/ui/widgets/ToggleObserver.h"
#include "game/model/master/BgItemModel.h"
#include "game/model/master/CubeItemModel.h"
#include "game/ui/collection/CubicItemButton.h"

namespace Client::Game {

// The spending screen: points unlock cube designs for the road and
// background pictures, and the unlocked ones can be chosen for the run.
class CollectionDialog final : public Framework::AnimationDialog {
public:
    enum class Step { Idle = 0, BuyAnimation = 1 };
    using Callback = Engine::Callback<void()>;

    // Sheet folders of the designs. The first folder of each list that holds
    // the sheet on disk wins, so art packaged under either name is found.
    static const std::vector<std::string>& CubeSheetFolders();
    static const std::vector<std::string>& BgSheetFolders();
    // The scene loaded by the tutorial's last step.
    static constexpr const char* TutorialSceneName = "ZombieScene";
    static constexpr const char* TutorialTransitionName = "ColorFadeTransition";
    static constexpr float TutorialFadeTime = 0.25f;
    // The design the tutorial gives away.
    static constexpr int TutorialCubeId = 2;

    CollectionDialog() = default;
    CollectionDialog(const CollectionDialog&) = delete;
    CollectionDialog& operator=(const CollectionDialog&) = delete;
    ~CollectionDialog() override = default;

    Callback onSelected;
    Callback onCancel;
    Engine::Ref<Engine::ScrollRect> scrollCube;
    Engine::Ref<Engine::ScrollRect> scrollBg;
    Engine::Ref<Engine::RectTransform> scrollCubeRoot;
    Engine::Ref<Engine::RectTransform> scrollBgRoot;
    Engine::Ref<Engine::GameObject> scrollCubeView;
    Engine::Ref<Engine::GameObject> scrollBgView;
    Engine::Ref<Framework::ToggleObserver> cubeButton;
    Engine::Ref<Framework::ToggleObserver> bgButton;
    const Engine::Template* CubicItemButtonTemplate = nullptr;
    const Engine::Template* BgItemButtonTemplate = nullptr;
    std::shared_ptr<const Engine::Sprite> defaultSprite;
    Engine::Ref<Engine::Text> totalPointText;
    std::string CubeName = "cube4";
    bool initalize = false;
    std::vector<Engine::Ref<CubicItemButton>> buttonCubeList;
    std::vector<Engine::Ref<CubicItemButton>> buttonBgList;
    std::vector<const Model::Master::CubeItemModel*> cubeModelList;
    std::vector<const Model::Master::BgItemModel*> bgModelList;
    int currentFrameId = 0;
    int targetPoint = 0;
    Step step = Step::Idle;

    using AnimationDialog::Show;
    // Shows the point balance, builds the lists once their sheets have
    // loaded (first call only) and opens the dialog.
    void Show(Callback onClosed) override;

    void OnClickCubeButton();
    void OnClickBgButton();
    void OnClickCancel();
    // Buys or chooses a design; ignored while another dialog is open.
    void OnClickCubeButtons(int id);
    void OnClickBgButtons(int id);

    void SelectCubeFrame(int id);
    void SelectBgFrame(int id);
    // Every cell: unlocked, affordable or neither.
    void RefreshState();

    // Tutorial steps: unlock and choose design 2; play the furthest stage.
    void TutorialBuy();
    void TutorialLoadScene();

    // The lists do not lock while a cell is pressed.
    void ScrollLock() { }
    void ScrollUnLock() { }

    // The point counter runs down by one each frame after a purchase.
    void Update() override;
    // Applies the tab look again after the toggles' own start, which resets
    // them.
    void LateUpdate() override;

    // The sheet path of a cube design or a background.
    static std::string CubeSheetPath(const std::string& spriteSheetName);
    static std::string BgSheetPath(const std::string& spriteSheetName);
    // The stored point balance; a negative stored value reads as 0 (and is
    // logged), so a damaged balance never makes a design look affordable.
    static int StoredPoint();

private:
    void _Setup();
    void _BuildLists();
    void _ShowList(bool cube);
    void _OnClickItem(bool cube, int id);
    void _Buy(bool cube, int id, int cost);
    static bool _IsBuied(bool cube, int id);
    // The price of a design of the loaded table; -1 for an unknown id.
    int _Cost(bool cube, int id) const;
    static void _SetPointText(Engine::Text& text, int point);

    bool cubeListShown = true;
    bool tabLookPending = false;
};

} // namespace Client::Game
