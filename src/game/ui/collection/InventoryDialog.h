#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/dialog/AnimationDialog.h"
#include "framework/ui/widgets/ToggleObserver.h"
#include "game/model/master/ItemInventoryModel.h"
#include "game/ui/collection/IItemInventory.h"
#include "game/ui/collection/InventoryButtonList.h"

namespace Client::Game {

// The item inbox: a tab of pending deliveries, received one by one or all
// at once, and a tab of the history.
class InventoryDialog final : public Framework::AnimationDialog {
public:
    enum class DispType { NonRecieve = 0, Recieved = 1 };
    using Callback = Engine::Callback<void()>;
    /// Asked for a thumbnail while the list is built, before that returns,
    /// so a plain function serves.
    using ThumbnailSource = std::function<std::shared_ptr<const Engine::Sprite>(int)>;

    InventoryDialog() = default;
    InventoryDialog(const InventoryDialog&) = delete;
    InventoryDialog& operator=(const InventoryDialog&) = delete;
    ~InventoryDialog() override = default;

    Callback onSelected;
    Callback onCancel;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::RectTransform> scrollRoot;
    Engine::Ref<Engine::Button> allAcceptButton;
    Engine::Ref<Framework::ToggleObserver> nonRevievedTab;
    Engine::Ref<Framework::ToggleObserver> recievedTab;
    const Engine::Template* InventoryNonRecievedButtonTemplate = nullptr;
    const Engine::Template* InventoryRecievedButtonTemplate = nullptr;
    std::vector<Model::ItemInventoryModel> recievedList;
    std::vector<Model::ItemInventoryModel> nonRecievedList;
    std::vector<Engine::Ref<InventoryButtonList>> inventoryButtonList;
    DispType dispType = DispType::NonRecieve;
    bool initalize = false;

    // The inbox the lists come from; set by whoever opens the dialog.
    IItemInventory* inventory = nullptr;
    // The thumbnail of an item id; empty shows no picture.
    ThumbnailSource thumbnailSource;

    using AnimationDialog::Show;
    // Opens on the pending tab.
    void Show(Callback onClosed) override;

    void OnClickNonRecieveTab();
    void OnClickRecievedTab();
    void OnClickAllRecieve();
    // A pending entry asks to be received; history entries do nothing.
    void OnClickButtons(int index, const std::string& text);
    void OnClickCancel();

    // Applies the tab look again after the toggles' own start, which resets
    // them.
    void LateUpdate() override;

    // The time line of a pending entry: the days left, or empty.
    static std::string RestDayText(const Model::ItemInventoryModel& entry);

private:
    void _Rebuild();
    void _ClearCells();
    static bool _OtherDialogOpen();

    bool tabLookPending = false;
};

} // namespace Client::Game
